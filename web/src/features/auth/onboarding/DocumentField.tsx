import { useId } from "react";
import { identityDocumentTypes } from "@vornhal/model/auth";

export const IDENTITY_DOCUMENT_ACCEPT = identityDocumentTypes.join(",");

type DocumentFieldProps = { label: string; onChange: (file: File | null) => void; disabled?: boolean };

/** A file field for an identity document (image or PDF). */
export function DocumentField({ label, onChange, disabled }: DocumentFieldProps) {
  const id = useId();
  return (
    <div className="login-field">
      <label className="login-label" htmlFor={id}>
        {label}
      </label>
      <input
        id={id}
        type="file"
        accept={IDENTITY_DOCUMENT_ACCEPT}
        disabled={disabled}
        className="text-sm"
        onChange={(event) => onChange(event.target.files?.[0] ?? null)}
      />
      <p className="fp-hint">JPEG, PNG, WebP, or PDF (max 10 MB)</p>
    </div>
  );
}

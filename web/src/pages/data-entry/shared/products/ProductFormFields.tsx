import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { gstSlabOptions, taxRateFromChoice } from "@/shared/masterRecords";

const inputClass = "h-10 w-full rounded-xl border bg-field px-3 text-sm outline-none focus:border-accent disabled:cursor-not-allowed disabled:opacity-60";

/** A label over its control; the error sits below, outside the label's accessible name. */
function FieldFrame({ label, error, children, hint }: { label: ReactNode; error?: string; hint?: ReactNode; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1 text-sm">
      <label className="flex flex-col gap-1">
        <span className="flex items-center gap-1 font-medium">
          {label}
          {hint}
        </span>
        {children}
      </label>
      {error ? <span className="text-xs text-danger">{error}</span> : null}
    </div>
  );
}

type TextFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  error?: string;
  disabled?: boolean;
  hint?: ReactNode;
};

export function TextField({ label, value, onChange, placeholder, error, disabled, hint }: TextFieldProps) {
  return (
    <FieldFrame label={label} error={error} hint={hint}>
      <input
        className={mergeClassNames(inputClass, error ? "border-danger" : "border-border")}
        value={value}
        placeholder={placeholder}
        disabled={disabled}
        aria-invalid={Boolean(error) || undefined}
        onChange={(event) => onChange(event.target.value)}
      />
    </FieldFrame>
  );
}

type HsnFieldProps = Omit<TextFieldProps, "value" | "onChange"> & {
  /** NaN while the box is empty. */
  value: number;
  onChange: (value: number) => void;
};

/** A whole number of at least 0, shown without digit grouping; an empty box reads as NaN. */
export function HsnField({ label, value, onChange, placeholder, error, disabled }: HsnFieldProps) {
  return (
    <FieldFrame label={label} error={error}>
      <input
        className={mergeClassNames(inputClass, error ? "border-danger" : "border-border")}
        inputMode="numeric"
        value={Number.isFinite(value) ? String(value) : ""}
        placeholder={placeholder}
        disabled={disabled}
        aria-invalid={Boolean(error) || undefined}
        onChange={(event) => {
          const digits = event.target.value.replace(/\D/g, "");
          onChange(digits === "" ? Number.NaN : Number(digits));
        }}
      />
    </FieldFrame>
  );
}

type TaxRateFieldProps = { label: string; value: number; onChange: (rate: number) => void; error?: string; disabled?: boolean };

/** A choice of the GST slabs; a choice that matches none stores 18. */
export function TaxRateField({ label, value, onChange, error, disabled }: TaxRateFieldProps) {
  const known = gstSlabOptions.some((option) => option.value === value);
  return (
    <FieldFrame label={label} error={error}>
      <select
        className={mergeClassNames(inputClass, error ? "border-danger" : "border-border")}
        value={known ? String(value) : ""}
        disabled={disabled}
        onChange={(event) => onChange(taxRateFromChoice(event.target.value))}
      >
        <option value="" disabled>
          Select tax rate
        </option>
        {gstSlabOptions.map((option) => (
          <option key={option.id} value={option.id}>
            {option.label}
          </option>
        ))}
      </select>
    </FieldFrame>
  );
}

type CheckFieldProps = { label: string; description: string; checked: boolean; onChange: (checked: boolean) => void; disabled?: boolean };

export function CheckField({ label, description, checked, onChange, disabled }: CheckFieldProps) {
  return (
    <label className={mergeClassNames("flex items-start gap-2 text-sm", disabled && "cursor-not-allowed opacity-60")}>
      <input type="checkbox" className="mt-1 size-4" checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      <span className="flex flex-col">
        <span className="font-medium">{label}</span>
        <span className="text-xs text-muted">{description}</span>
      </span>
    </label>
  );
}

import type { KeyboardEvent, ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";

/** The look of a one-line box (a text input or a select) of a record form, red-edged when in error. */
export const fieldBoxClass = (error?: string) =>
  mergeClassNames(
    "h-10 w-full rounded-xl border bg-field px-3 text-sm outline-none focus:border-accent disabled:cursor-not-allowed disabled:opacity-60",
    error ? "border-danger" : "border-border",
  );

type LabelledProps = { label: ReactNode; error?: string; hint?: ReactNode; className?: string; children: ReactNode };

/** A label over its control; the error sits below, outside the label's accessible name. */
export function Labelled({ label, error, hint, className, children }: LabelledProps) {
  return (
    <div className={mergeClassNames("flex flex-col gap-1 text-sm", className)}>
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

export type TextFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
  placeholder?: string;
  type?: "text" | "email";
  /** Shows a multi-line box of this many rows. */
  rows?: number;
  autoFocus?: boolean;
  disabled?: boolean;
  /** Shown beside the label, e.g. an info icon. */
  hint?: ReactNode;
  onKeyDown?: (event: KeyboardEvent<HTMLInputElement>) => void;
  className?: string;
};

/** A labelled text box of a record form. */
export function TextField({
  label,
  value,
  onChange,
  error,
  placeholder,
  type = "text",
  rows,
  autoFocus,
  disabled,
  hint,
  onKeyDown,
  className,
}: TextFieldProps) {
  const common = { value, placeholder, autoFocus, disabled, "aria-invalid": Boolean(error) || undefined };
  return (
    <Labelled label={label} error={error} hint={hint} className={className}>
      {rows ? (
        <textarea
          {...common}
          rows={rows}
          className={mergeClassNames(fieldBoxClass(error), "h-auto py-2")}
          onChange={(event) => onChange(event.target.value)}
        />
      ) : (
        <input
          {...common}
          type={type}
          inputMode={type === "email" ? "email" : undefined}
          className={fieldBoxClass(error)}
          onChange={(event) => onChange(event.target.value)}
          onKeyDown={onKeyDown}
        />
      )}
    </Labelled>
  );
}

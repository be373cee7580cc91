import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { fitPhoneDigits, groupPhoneDigits } from "@/shared/contactPerson";

/** Longest phone number as shown: twelve digits in three groups. */
const PHONE_DISPLAY_MAX = 14;

const inputClass = "w-full rounded-xl border bg-field px-3 text-sm outline-none focus:border-accent";
const borderOf = (error?: string) => (error ? "border-danger" : "border-border");

type LabelledProps = { label: string; error?: string; children: ReactNode; className?: string };

/** A field's label above it and its error under it. */
export function Labelled({ label, error, children, className }: LabelledProps) {
  return (
    <div className={mergeClassNames("flex flex-col gap-1 text-sm", className)}>
      <label className="flex flex-col gap-1">
        <span className="font-medium">{label}</span>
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
  className?: string;
};

export function TextField({ label, value, onChange, error, placeholder, type = "text", rows, autoFocus, className }: TextFieldProps) {
  const common = {
    value,
    placeholder,
    autoFocus,
    "aria-invalid": Boolean(error) || undefined,
  };
  return (
    <Labelled label={label} error={error} className={className}>
      {rows ? (
        <textarea {...common} rows={rows} className={mergeClassNames(inputClass, "py-2", borderOf(error))} onChange={(event) => onChange(event.target.value)} />
      ) : (
        <input
          {...common}
          type={type}
          inputMode={type === "email" ? "email" : undefined}
          className={mergeClassNames(inputClass, "h-10", borderOf(error))}
          onChange={(event) => onChange(event.target.value)}
        />
      )}
    </Labelled>
  );
}

/** A phone number kept as digits and shown in groups of four, at most 14 characters. */
export function PhoneField({ label, digits, onChange }: { label: string; digits: string; onChange: (digits: string) => void }) {
  return (
    <Labelled label={label}>
      <input
        className={mergeClassNames(inputClass, "h-10", borderOf())}
        inputMode="tel"
        value={groupPhoneDigits(digits)}
        placeholder="9876 5432 10"
        onChange={(event) => onChange(fitPhoneDigits(event.target.value, PHONE_DISPLAY_MAX))}
      />
    </Labelled>
  );
}

const SALUTATION_CHOICES = [
  { label: "None", value: "" },
  { label: "Mr.", value: "Mr." },
  { label: "Mrs.", value: "Mrs." },
  { label: "Ms.", value: "Ms." },
  { label: "Dr.", value: "Dr." },
];

export function SalutationField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  return (
    <Labelled label="Salutation">
      <select className={mergeClassNames(inputClass, "h-10", borderOf())} value={value} onChange={(event) => onChange(event.target.value)}>
        {SALUTATION_CHOICES.map((option) => (
          <option key={option.label} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </Labelled>
  );
}

import { mergeClassNames } from "@/core/theme";
import { fieldBoxClass, Labelled } from "@/shared/forms";
import { gstSlabOptions, taxRateFromChoice } from "@/features/masterRecords";

type HsnFieldProps = {
  label: string;
  /** NaN while the box is empty. */
  value: number;
  onChange: (value: number) => void;
  placeholder?: string;
  error?: string;
  disabled?: boolean;
};

/** A whole number of at least 0, shown without digit grouping; an empty box reads as NaN. */
export function HsnField({ label, value, onChange, placeholder, error, disabled }: HsnFieldProps) {
  return (
    <Labelled label={label} error={error}>
      <input
        className={fieldBoxClass(error)}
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
    </Labelled>
  );
}

type TaxRateFieldProps = { label: string; value: number; onChange: (rate: number) => void; error?: string; disabled?: boolean };

/** A choice of the GST slabs; a choice that matches none stores 18. */
export function TaxRateField({ label, value, onChange, error, disabled }: TaxRateFieldProps) {
  const known = gstSlabOptions.some((option) => option.value === value);
  return (
    <Labelled label={label} error={error}>
      <select
        className={fieldBoxClass(error)}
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
    </Labelled>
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

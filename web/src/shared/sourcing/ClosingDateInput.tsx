import { fieldBoxClass } from "../forms/FormFields";
import { toLocalInput } from "./closingDate";

export type ClosingDateInputProps = { value: string; onChange: (value: string) => void; error?: string };

/** A minute-granular local date-and-time box that offers nothing before the present minute. */
export function ClosingDateInput({ value, onChange, error }: ClosingDateInputProps) {
  return (
    <input
      type="datetime-local"
      step={60}
      min={toLocalInput(Date.now())}
      className={fieldBoxClass(error)}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

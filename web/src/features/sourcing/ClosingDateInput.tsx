import { DayField } from "@/shared/forms/DayInput";
import { toLocalInput } from "./closingDate";

export type ClosingDateInputProps = { label: string; value: string; onChange: (value: string) => void; error?: string };

/** A labelled, minute-granular local date-and-time field that offers nothing before the present minute. */
export function ClosingDateInput({ label, value, onChange, error }: ClosingDateInputProps) {
  return <DayField label={label} withTime min={toLocalInput(Date.now())} error={error} value={value} onChange={onChange} />;
}

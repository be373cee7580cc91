import { fitPhoneDigits, groupPhoneDigits, PHONE_DISPLAY_MAX } from "./phoneDigits";
import { ChoiceField, fieldBoxClass, Labelled } from "@/shared/forms";

/** A phone number kept as digits and shown in groups of four, at most 14 characters. */
export function PhoneField({ label, digits, onChange }: { label: string; digits: string; onChange: (digits: string) => void }) {
  return (
    <Labelled label={label}>
      <input
        className={fieldBoxClass()}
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
  return <ChoiceField label="Salutation" value={value} choices={SALUTATION_CHOICES} onChange={onChange} />;
}

import { LoginField } from "../LoginField";
import { DocumentField } from "./DocumentField";
import { aadharInput, panInput, type PersonalDetailsForm } from "./onboardingForms";

type PersonalDetailsStepProps = {
  form: PersonalDetailsForm;
  onChange: (changes: Partial<PersonalDetailsForm>) => void;
  disabled: boolean;
};

export function PersonalDetailsStep({ form, onChange, disabled }: PersonalDetailsStepProps) {
  const setLine = (index: number, value: string) => {
    const addressLines = [...form.addressLines] as PersonalDetailsForm["addressLines"];
    addressLines[index] = value;
    onChange({ addressLines });
  };
  return (
    <>
      <h2 className="text-xl font-semibold">Your Details</h2>
      <p className="login-sub mb-2">Fill in your personal details to get started.</p>
      <LoginField
        label="Username"
        placeholder="your.username"
        value={form.username}
        disabled={disabled}
        onChange={(e) => onChange({ username: e.target.value })}
      />
      <p className="fp-hint -mt-2">3–32 chars. Lowercase letters, digits, dot, dash, underscore.</p>
      <LoginField label="Email *" type="email" value={form.email} disabled={disabled} onChange={(e) => onChange({ email: e.target.value })} />
      <div className="grid grid-cols-2 gap-4">
        <LoginField
          label="Address Line 1 (House/Flat) *"
          placeholder="12B"
          value={form.addressLines[0]}
          disabled={disabled}
          onChange={(e) => setLine(0, e.target.value)}
        />
        <LoginField
          label="Address Line 2 (Locality)"
          placeholder="Baker Street"
          value={form.addressLines[1]}
          disabled={disabled}
          onChange={(e) => setLine(1, e.target.value)}
        />
        <LoginField
          label="City *"
          placeholder="Mumbai"
          value={form.addressLines[2]}
          disabled={disabled}
          onChange={(e) => setLine(2, e.target.value)}
        />
        <LoginField
          label="State *"
          placeholder="Maharashtra"
          value={form.addressLines[3]}
          disabled={disabled}
          onChange={(e) => setLine(3, e.target.value)}
        />
      </div>
      <LoginField
        label="Aadhar Number *"
        placeholder="12 digits"
        inputMode="numeric"
        value={form.aadharNumber}
        disabled={disabled}
        onChange={(e) => onChange({ aadharNumber: aadharInput(e.target.value) })}
      />
      <DocumentField label="Aadhar Document *" disabled={disabled} onChange={(file) => onChange({ aadharDocument: file })} />
      <LoginField
        label="PAN Number *"
        placeholder="ABCDE1234F"
        value={form.panNumber}
        disabled={disabled}
        onChange={(e) => onChange({ panNumber: panInput(e.target.value) })}
      />
      <DocumentField label="PAN Document *" disabled={disabled} onChange={(file) => onChange({ panDocument: file })} />
    </>
  );
}

import { LoginField } from "../LoginField";
import { pincodeInput, type FirmDetailsForm } from "./onboardingForms";

type FirmDetailsStepProps = {
  form: FirmDetailsForm;
  onChange: (changes: Partial<FirmDetailsForm>) => void;
  disabled: boolean;
};

export function FirmDetailsStep({ form, onChange, disabled }: FirmDetailsStepProps) {
  return (
    <>
      <h2 className="text-xl font-semibold">Company Details</h2>
      <p className="login-sub mb-2">Set up your company information to get started.</p>
      <LoginField
        label="Company Name *"
        placeholder="Acme Traders Pvt Ltd"
        value={form.name}
        disabled={disabled}
        onChange={(e) => onChange({ name: e.target.value })}
      />
      <LoginField
        label="Company Email *"
        type="email"
        placeholder="office@acme.example"
        value={form.email}
        disabled={disabled}
        onChange={(e) => onChange({ email: e.target.value })}
      />
      <div className="grid grid-cols-2 gap-4">
        <LoginField
          label="House / Flat *"
          placeholder="12B"
          value={form.house}
          disabled={disabled}
          onChange={(e) => onChange({ house: e.target.value })}
        />
        <LoginField
          label="Street *"
          placeholder="Baker Street"
          value={form.street}
          disabled={disabled}
          onChange={(e) => onChange({ street: e.target.value })}
        />
        <LoginField label="City *" placeholder="Mumbai" value={form.city} disabled={disabled} onChange={(e) => onChange({ city: e.target.value })} />
        <LoginField
          label="State *"
          placeholder="Maharashtra"
          value={form.state}
          disabled={disabled}
          onChange={(e) => onChange({ state: e.target.value })}
        />
        <LoginField label="Country" value="India" disabled readOnly />
        <LoginField
          label="Pincode *"
          placeholder="400001"
          inputMode="numeric"
          value={form.pincode}
          disabled={disabled}
          onChange={(e) => onChange({ pincode: pincodeInput(e.target.value) })}
        />
      </div>
    </>
  );
}

import { useMemo } from "react";
import { States } from "@/features/masterRecords";
import { SearchComponent } from "@/shared/pickers";
import { TextField } from "@/shared/forms";
import type { AddressForm } from "./partyAddress";

export type AddressErrors = Partial<Record<"state" | "postalCode", string>>;

/** The address block of customer and supplier forms. */
export function AddressFields({
  value,
  onChange,
  errors = {},
}: {
  value: AddressForm;
  onChange: (value: AddressForm) => void;
  errors?: AddressErrors;
}) {
  const stateOptions = useMemo(() => States.map((state) => ({ label: state.name, value: state.name })), []);
  const set = (field: keyof AddressForm) => (text: string) => onChange({ ...value, [field]: text });
  return (
    <div className="grid gap-3 sm:grid-cols-2">
      <TextField label="Plot / Unit No." value={value.plotNo} onChange={set("plotNo")} />
      <TextField label="Street / Area" value={value.street} onChange={set("street")} />
      <TextField label="City" value={value.city} onChange={set("city")} />
      <SearchComponent
        label="State / UT"
        value={value.state}
        onChange={(picked) => set("state")(typeof picked === "string" ? picked : (picked[0] ?? ""))}
        options={stateOptions}
        placeholder="Select state or UT"
        error={errors.state}
      />
      <TextField label="Country" value={value.country} onChange={set("country")} />
      <TextField label="Postal Code" value={value.postalCode} onChange={set("postalCode")} error={errors.postalCode} />
    </div>
  );
}

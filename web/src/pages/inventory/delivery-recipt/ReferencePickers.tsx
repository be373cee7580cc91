import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { CP, CustomerContactPersonPicker } from "@/shared/pickers";

export type References = { customerId?: string; cpId?: string; productHeadId?: string; productCodeId?: string };

const orUndefined = (value: string) => (value === "" ? undefined : value);

/** Customer (clearing the contact person), contact person, product head (clearing the code) and code. */
export function ReferencePickers({ value, onChange }: { value: References; onChange: (patch: References) => void }) {
  return (
    <>
      <CP
        label="Customer"
        placeholder="Search customers..."
        value={value.customerId}
        onChange={(customerId) => onChange({ customerId: orUndefined(customerId), cpId: undefined })}
      />
      <CustomerContactPersonPicker customerId={value.customerId} value={value.cpId} onChange={(cpId) => onChange({ cpId })} />
      <ProductHeadSearch
        value={value.productHeadId}
        onChange={(productHeadId) => onChange({ productHeadId: orUndefined(productHeadId), productCodeId: undefined })}
      />
      <ProductCodeSearch
        headId={value.productHeadId}
        value={value.productCodeId}
        onChange={(productCodeId) => onChange({ productCodeId: orUndefined(productCodeId) })}
      />
    </>
  );
}

import type { StaffQuotationInput, SupplierQuotationView } from "@vornhal/model/records";
import { Button } from "@/shared/kit";

export type VendorQuotationFormProps = {
  invitation: { _id: string; lineItemIds: string[]; quotation: SupplierQuotationView | null };
  eventLineItems: { _id: string; quantity: number; description?: string; productCode: { productCode: string } }[];
  res: (result: StaffQuotationInput | null) => void;
  /** Posts the built quotation; true when it was saved, and the form closes then. */
  onSubmit?: (quotation: StaffQuotationInput) => Promise<boolean>;
};

/** The staff quotation form (its fields come with the quotation entry work); for now it only closes. */
export function VendorQuotationForm({ res }: VendorQuotationFormProps) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Fill Quotation</h2>
      <div className="flex justify-end">
        <Button variant="secondary" onPress={() => res(null)}>
          Cancel
        </Button>
      </div>
    </div>
  );
}

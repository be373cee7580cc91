import type { SupplierQuotationView } from "@vornhal/model/records";
import { CloseFooter } from "@/shared/kit";

export type QuotationRevisionHistoryProps = {
  history: SupplierQuotationView[];
  currentQuotation: SupplierQuotationView | null;
  products: { _id: string; productCodeName: string }[];
  onClose: () => void;
};

/** Every submitted version of a vendor's quotation (its versions come with the quotation entry work). */
export function QuotationRevisionHistory({ onClose }: QuotationRevisionHistoryProps) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Quotation History</h2>
      <CloseFooter onClose={onClose} />
    </div>
  );
}

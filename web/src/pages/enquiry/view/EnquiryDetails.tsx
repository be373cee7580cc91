import type { EnquiryRead } from "@vornhal/model";
import { usePerm } from "@/shared/permissions";
import { AdditionalChargesViewTable } from "@/features/sales";
import { holdsRight } from "@/features/sales/enquiryRules";
import { CommissionTable } from "@/features/sales/CommissionTable";
import { EnquiryAmountsCard } from "./documents";
import { EnquiryInfoCard } from "./EnquiryInfoCard";
import { openSupplierComparison } from "./menuActions";
import { ContactPersonCard, CustomerCard } from "./partyCards";
import { ProductsTable } from "./ProductsTable";
import { PurchaseOrderCard } from "./PurchaseOrderCard";

/** Everything the details page and the quick view show of one enquiry. */
export function EnquiryDetails({ enquiry, reload }: { enquiry: EnquiryRead; reload: () => void }) {
  const permissions = usePerm();
  const mayCompare = holdsRight(permissions, "procurement.viewCart");
  return (
    <div className="flex flex-col gap-6">
      <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-3">
        <CustomerCard enquiry={enquiry} onEdited={reload} />
        <EnquiryInfoCard enquiry={enquiry} />
        <ContactPersonCard enquiry={enquiry} />
        <PurchaseOrderCard enquiry={enquiry} />
        <EnquiryAmountsCard Enquiry={enquiry} />
      </div>
      <ProductsTable
        lines={enquiry.products ?? []}
        onCompareSuppliers={mayCompare ? (line) => void openSupplierComparison(enquiry, line._id) : undefined}
      />
      <AdditionalChargesViewTable id="enquiry-view-charges" charges={enquiry.additionalCharges} />
      {holdsRight(permissions, "enquiry.viewCommisionsList") ? <CommissionTable entries={enquiry.commisionList ?? []} /> : null}
    </div>
  );
}

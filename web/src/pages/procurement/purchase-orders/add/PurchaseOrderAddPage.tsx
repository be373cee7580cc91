import { useMemo } from "react";
import { addMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** A new purchase order from a blank form. */
export default function PurchaseOrderAddPage() {
  const member = useMemo(addMember, []);
  return <PurchaseOrderEntryForm member={member} />;
}

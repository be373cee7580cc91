import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { fromSourceMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** A purchase order, new or appended to a draft, from the products of a sales enquiry or order. */
export default function PurchaseOrderFromSourcePage() {
  const { sourceType = "", sourceId = "", supplierId = "", draftPoId } = useParams();
  const member = useMemo(() => fromSourceMember({ sourceType, sourceId, supplierId, draftPoId }), [sourceType, sourceId, supplierId, draftPoId]);
  return <PurchaseOrderEntryForm key={[sourceType, sourceId, supplierId, draftPoId].join("/")} member={member} />;
}

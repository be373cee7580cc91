import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { copyMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** A new purchase order copied from an existing one. */
export default function PurchaseOrderCopyPage() {
  const { id = "" } = useParams();
  const member = useMemo(() => copyMember(id), [id]);
  return <PurchaseOrderEntryForm key={id} member={member} />;
}

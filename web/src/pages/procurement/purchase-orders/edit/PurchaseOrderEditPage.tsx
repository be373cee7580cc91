import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { editMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** Edits a draft purchase order, or revises a sent one. */
export default function PurchaseOrderEditPage() {
  const { id = "" } = useParams();
  const member = useMemo(() => editMember(id), [id]);
  return <PurchaseOrderEntryForm key={id} member={member} />;
}

import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { appendMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** A vendor's quoted lines appended to a draft purchase order. */
export default function PurchaseOrderAppendPage() {
  const { poId = "", eventId = "", invitationId = "" } = useParams();
  const member = useMemo(() => appendMember(poId, eventId, invitationId), [poId, eventId, invitationId]);
  return <PurchaseOrderEntryForm key={`${poId}/${eventId}/${invitationId}`} member={member} />;
}

import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { generateMember, PurchaseOrderEntryForm } from "../../shared/purchase-order-form";

/** A new purchase order at a vendor's quoted prices. */
export default function PurchaseOrderGeneratePage() {
  const { eventId = "", invitationId = "" } = useParams();
  const member = useMemo(() => generateMember(eventId, invitationId), [eventId, invitationId]);
  return <PurchaseOrderEntryForm key={`${eventId}/${invitationId}`} member={member} />;
}

import { PagePlaceholder } from "@/core/routes";

/** Send Delivery Receipts: the route is in place; the page itself is still to be built. */
export default function SendDeliveryReceiptPage() {
  return <PagePlaceholder title="Send Delivery Receipts" />;
}

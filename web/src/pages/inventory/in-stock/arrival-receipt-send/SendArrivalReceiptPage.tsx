import { PagePlaceholder } from "@/core/routes";

/** Send Arrival Receipts: the route is in place; the page itself is still to be built. */
export default function SendArrivalReceiptPage() {
  return <PagePlaceholder title="Send Arrival Receipts" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Delivery Receipt: the route is in place; the page itself is still to be built. */
export default function DeliveryReceiptPage() {
  return <PagePlaceholder title="Delivery Receipt" />;
}

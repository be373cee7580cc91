import { PagePlaceholder } from "@/core/routes";

/** Delivery Note: the route is in place; the page itself is still to be built. */
export default function DeliveryChallanPage() {
  return <PagePlaceholder title="Delivery Note" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Delivery Note Entry: the route is in place; the page itself is still to be built. */
export default function DeliveryChallanAddPage() {
  return <PagePlaceholder title="Delivery Note Entry" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Order Acknowledgment: the route is in place; the page itself is still to be built. */
export default function OrderAcknowledgmentPage() {
  return <PagePlaceholder title="Order Acknowledgment" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Sample Delivery: the route is in place; the page itself is still to be built. */
export default function SampleDeliveryPage() {
  return <PagePlaceholder title="Sample Delivery" />;
}

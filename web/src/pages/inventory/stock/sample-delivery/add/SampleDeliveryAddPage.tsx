import { PagePlaceholder } from "@/core/routes";

/** Sample Delivery Entry: the route is in place; the page itself is still to be built. */
export default function SampleDeliveryAddPage() {
  return <PagePlaceholder title="Sample Delivery Entry" />;
}

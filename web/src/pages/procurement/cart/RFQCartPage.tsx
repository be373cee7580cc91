import { PagePlaceholder } from "@/core/routes";

/** RFQ Cart: the route is in place; the page itself is still to be built. */
export default function RFQCartPage() {
  return <PagePlaceholder title="RFQ Cart" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderViewPage() {
  return <PagePlaceholder title="Purchase Order" />;
}

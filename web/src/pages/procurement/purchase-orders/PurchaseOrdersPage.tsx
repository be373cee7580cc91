import { PagePlaceholder } from "@/core/routes";

/** Purchase Orders: the route is in place; the page itself is still to be built. */
export default function PurchaseOrdersPage() {
  return <PagePlaceholder title="Purchase Orders" />;
}

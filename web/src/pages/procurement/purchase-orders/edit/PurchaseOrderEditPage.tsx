import { PagePlaceholder } from "@/core/routes";

/** Edit Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderEditPage() {
  return <PagePlaceholder title="Edit Purchase Order" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Add Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderAddPage() {
  return <PagePlaceholder title="Add Purchase Order" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Append to Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderAppendPage() {
  return <PagePlaceholder title="Append to Purchase Order" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Generate Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderGeneratePage() {
  return <PagePlaceholder title="Generate Purchase Order" />;
}

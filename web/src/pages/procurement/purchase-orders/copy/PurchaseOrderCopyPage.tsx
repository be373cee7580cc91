import { PagePlaceholder } from "@/core/routes";

/** Copy Purchase Order: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderCopyPage() {
  return <PagePlaceholder title="Copy Purchase Order" />;
}

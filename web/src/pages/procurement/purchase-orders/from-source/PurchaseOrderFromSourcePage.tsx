import { PagePlaceholder } from "@/core/routes";

/** Purchase Order from Source: the route is in place; the page itself is still to be built. */
export default function PurchaseOrderFromSourcePage() {
  return <PagePlaceholder title="Purchase Order from Source" />;
}

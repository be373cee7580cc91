import { PagePlaceholder } from "@/core/routes";

/** In Stock: the route is in place; the page itself is still to be built. */
export default function InStockPage() {
  return <PagePlaceholder title="In Stock" />;
}

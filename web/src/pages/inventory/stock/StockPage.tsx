import { PagePlaceholder } from "@/core/routes";

/** Stock: the route is in place; the page itself is still to be built. */
export default function StockPage() {
  return <PagePlaceholder title="Stock" />;
}

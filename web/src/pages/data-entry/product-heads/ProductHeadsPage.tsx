import { PagePlaceholder } from "@/core/routes";

/** Products: the route is in place; the page itself is still to be built. */
export default function ProductHeadsPage() {
  return <PagePlaceholder title="Products" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Add to Cart: the route is in place; the page itself is still to be built. */
export default function AddToCartPage() {
  return <PagePlaceholder title="Add to Cart" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Add Order to Cart: the route is in place; the page itself is still to be built. */
export default function OrderAddToCartPage() {
  return <PagePlaceholder title="Add Order to Cart" />;
}

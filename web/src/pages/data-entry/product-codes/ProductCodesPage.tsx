import { PagePlaceholder } from "@/core/routes";

/** Product Codes: the route is in place; the page itself is still to be built. */
export default function ProductCodesPage() {
  return <PagePlaceholder title="Product Codes" />;
}

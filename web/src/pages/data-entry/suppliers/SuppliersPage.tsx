import { PagePlaceholder } from "@/core/routes";

/** Suppliers: the route is in place; the page itself is still to be built. */
export default function SuppliersPage() {
  return <PagePlaceholder title="Suppliers" />;
}

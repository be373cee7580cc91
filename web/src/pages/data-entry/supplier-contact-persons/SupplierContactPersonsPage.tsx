import { PagePlaceholder } from "@/core/routes";

/** Supplier Contact Persons: the route is in place; the page itself is still to be built. */
export default function SupplierContactPersonsPage() {
  return <PagePlaceholder title="Supplier Contact Persons" />;
}

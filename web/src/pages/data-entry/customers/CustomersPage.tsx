import { PagePlaceholder } from "@/core/routes";

/** Customers: the route is in place; the page itself is still to be built. */
export default function CustomersPage() {
  return <PagePlaceholder title="Customers" />;
}

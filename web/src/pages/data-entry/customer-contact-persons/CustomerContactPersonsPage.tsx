import { PagePlaceholder } from "@/core/routes";

/** Customer Contact Persons: the route is in place; the page itself is still to be built. */
export default function CustomerContactPersonsPage() {
  return <PagePlaceholder title="Customer Contact Persons" />;
}

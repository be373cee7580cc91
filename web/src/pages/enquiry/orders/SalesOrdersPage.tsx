import { PagePlaceholder } from "@/core/routes";

/** Orders: the route is in place; the page itself is still to be built. */
export default function SalesOrdersPage() {
  return <PagePlaceholder title="Orders" />;
}

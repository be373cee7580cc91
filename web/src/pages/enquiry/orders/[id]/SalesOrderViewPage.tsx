import { PagePlaceholder } from "@/core/routes";

/** Sales Order: the route is in place; the page itself is still to be built. */
export default function SalesOrderViewPage() {
  return <PagePlaceholder title="Sales Order" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Dashboard: the route is in place; the page itself is still to be built. */
export default function DashboardPage() {
  return <PagePlaceholder title="Dashboard" />;
}

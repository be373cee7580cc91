import { PagePlaceholder } from "@/core/routes";

/** Assembly Cost: the route is in place; the page itself is still to be built. */
export default function AssemblyCostPage() {
  return <PagePlaceholder title="Assembly Cost" />;
}

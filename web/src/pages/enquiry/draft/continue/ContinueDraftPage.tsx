import { PagePlaceholder } from "@/core/routes";

/** Continue Draft: the route is in place; the page itself is still to be built. */
export default function ContinueDraftPage() {
  return <PagePlaceholder title="Continue Draft" />;
}

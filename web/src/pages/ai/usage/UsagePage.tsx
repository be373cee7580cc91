import { PagePlaceholder } from "@/core/routes";

/** Token usage: the route is in place; the page itself is still to be built. */
export default function UsagePage() {
  return <PagePlaceholder title="Token usage" />;
}

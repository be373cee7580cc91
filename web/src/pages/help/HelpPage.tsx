import { PagePlaceholder } from "@/core/routes";

/** Help: the route is in place; the page itself is still to be built. */
export default function HelpPage() {
  return <PagePlaceholder title="Help" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Clip: the route is in place; the page itself is still to be built. */
export default function ClipPage() {
  return <PagePlaceholder title="Clip" />;
}

import { PagePlaceholder } from "@/core/routes";

/** AI Controls: the route is in place; the page itself is still to be built. */
export default function ControlsPage() {
  return <PagePlaceholder title="AI Controls" />;
}

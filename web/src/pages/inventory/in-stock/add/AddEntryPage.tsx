import { PagePlaceholder } from "@/core/routes";

/** Add Stock Entry: the route is in place; the page itself is still to be built. */
export default function AddEntryPage() {
  return <PagePlaceholder title="Add Stock Entry" />;
}

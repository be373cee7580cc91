import { PagePlaceholder } from "@/core/routes";

/** Edit Stock Entry: the route is in place; the page itself is still to be built. */
export default function EditEntryPage() {
  return <PagePlaceholder title="Edit Stock Entry" />;
}

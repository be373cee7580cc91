import { PagePlaceholder } from "@/core/routes";

/** Follow Up: the route is in place; the page itself is still to be built. */
export default function CustomerFollowUpPage() {
  return <PagePlaceholder title="Follow Up" />;
}

import { PagePlaceholder } from "@/core/routes";

/** PO Follow-Up: the route is in place; the page itself is still to be built. */
export default function PoFollowUpPage() {
  return <PagePlaceholder title="PO Follow-Up" />;
}

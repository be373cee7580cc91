import { PagePlaceholder } from "@/core/routes";

/** Inbox: the route is in place; the page itself is still to be built. */
export default function InboxPage() {
  return <PagePlaceholder title="Inbox" />;
}

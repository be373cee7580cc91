import { PagePlaceholder } from "@/core/routes";

/** Blacklisted senders: the route is in place; the page itself is still to be built. */
export default function BlacklistPage() {
  return <PagePlaceholder title="Blacklisted senders" />;
}

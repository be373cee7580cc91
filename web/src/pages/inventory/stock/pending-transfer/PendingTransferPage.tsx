import { PagePlaceholder } from "@/core/routes";

/** Pending Transfer: the route is in place; the page itself is still to be built. */
export default function PendingTransferPage() {
  return <PagePlaceholder title="Pending Transfer" />;
}

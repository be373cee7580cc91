import { PagePlaceholder } from "@/core/routes";

/** AI Settings: the route is in place; the page itself is still to be built. */
export default function ConnectPage() {
  return <PagePlaceholder title="AI Settings" />;
}

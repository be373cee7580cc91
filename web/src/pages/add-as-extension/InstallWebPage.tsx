import { PagePlaceholder } from "@/core/routes";

/** Add as Extension: the route is in place; the page itself is still to be built. */
export default function InstallWebPage() {
  return <PagePlaceholder title="Add as Extension" />;
}

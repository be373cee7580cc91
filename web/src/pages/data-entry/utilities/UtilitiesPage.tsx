import { PagePlaceholder } from "@/core/routes";

/** Utilities: the route is in place; the page itself is still to be built. */
export default function UtilitiesPage() {
  return <PagePlaceholder title="Utilities" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Settings: the route is in place; the page itself is still to be built. */
export default function SettingsPage() {
  return <PagePlaceholder title="Settings" />;
}

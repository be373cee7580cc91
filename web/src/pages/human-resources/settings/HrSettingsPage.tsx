import { PagePlaceholder } from "@/core/routes";

/** HR Settings: the route is in place; the page itself is still to be built. */
export default function HrSettingsPage() {
  return <PagePlaceholder title="HR Settings" />;
}

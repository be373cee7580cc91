import { PagePlaceholder } from "@/core/routes";

/** Vendor Follow-Up: the route is in place; the page itself is still to be built. */
export default function VendorFollowUpPage() {
  return <PagePlaceholder title="Vendor Follow-Up" />;
}

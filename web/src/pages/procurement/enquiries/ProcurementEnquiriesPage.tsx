import { PagePlaceholder } from "@/core/routes";

/** Enquiries: the route is in place; the page itself is still to be built. */
export default function ProcurementEnquiriesPage() {
  return <PagePlaceholder title="Enquiries" />;
}

import { PagePlaceholder } from "@/core/routes";

/** Add Enquiry: the route is in place; the page itself is still to be built. */
export default function AddEnquiryPage() {
  return <PagePlaceholder title="Add Enquiry" />;
}

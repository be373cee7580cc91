import { PagePlaceholder } from "@/core/routes";

/** Edit Enquiry: the route is in place; the page itself is still to be built. */
export default function EditEnquiryPage() {
  return <PagePlaceholder title="Edit Enquiry" />;
}

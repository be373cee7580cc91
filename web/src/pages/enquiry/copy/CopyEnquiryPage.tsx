import { PagePlaceholder } from "@/core/routes";

/** Copy Enquiry: the route is in place; the page itself is still to be built. */
export default function CopyEnquiryPage() {
  return <PagePlaceholder title="Copy Enquiry" />;
}

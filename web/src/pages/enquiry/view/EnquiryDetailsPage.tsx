import { PagePlaceholder } from "@/core/routes";

/** Enquiry Details: the route is in place; the page itself is still to be built. */
export default function EnquiryDetailsPage() {
  return <PagePlaceholder title="Enquiry Details" />;
}

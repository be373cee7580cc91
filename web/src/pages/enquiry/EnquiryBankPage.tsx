import { PagePlaceholder } from "@/core/routes";

/** Enquiry Bank: the route is in place; the page itself is still to be built. */
export default function EnquiryBankPage() {
  return <PagePlaceholder title="Enquiry Bank" />;
}

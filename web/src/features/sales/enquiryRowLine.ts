/** A line of an enquiry as the lists read it. */
export type { EnquiryListLine as EnquiryRowLine } from "@vornhal/model/requests";

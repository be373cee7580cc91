import { vendorQueueFileCalls } from "../../shared/supplierFollowUp/vendorQueueFiles";

/** The files of a vendor's RFQ and follow-up mails, viewed in the file viewer. */
export const vendorMailFiles = {
  calls: vendorQueueFileCalls,
  pdfName: "RFQ.pdf",
  pdfLabel: "RFQ PDF",
};

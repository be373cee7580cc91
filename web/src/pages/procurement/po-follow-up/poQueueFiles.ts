import { poQueueFileRequest } from "@vornhal/model/requests";
import { fileViewer } from "@/features/fileViewer";
import { mailQueueFileCalls, type MailQueueFiles } from "@/features/followUp";

/** The files of a purchase order's mails (its PDF and the attachments), viewed in the file viewer. */
export const poQueueFiles: MailQueueFiles = {
  calls: mailQueueFileCalls(poQueueFileRequest, (data, mimeType, filename) => fileViewer.getState().open({ type: "blob", data, mimeType, filename })),
  pdfName: "Purchase-Order.pdf",
  pdfLabel: "PO PDF",
};

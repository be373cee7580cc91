import { quotationQueueFileDownloadRequest } from "@vornhal/model/requests";
import { fileViewer } from "@/features/fileViewer";
import { mailQueueFileCalls } from "@/features/followUp";

/** The files of the quotation queue (quotation PDFs, their attachments and follow-ups), viewed in the file viewer. */
export const quotationQueueFiles = mailQueueFileCalls(quotationQueueFileDownloadRequest, (data, mimeType, filename) =>
  fileViewer.getState().open({ type: "blob", data, mimeType, filename }),
);

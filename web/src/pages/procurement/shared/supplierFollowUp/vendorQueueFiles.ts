import { vendorMailFileRequest } from "@vornhal/model/requests";
import { fileViewer } from "@/features/fileViewer";
import { mailQueueFileCalls } from "@/features/followUp";

/** The files of a vendor's RFQ and follow-up mails, viewed in the file viewer. */
export const vendorQueueFileCalls = mailQueueFileCalls(vendorMailFileRequest, (data, mimeType, filename) =>
  fileViewer.getState().open({ type: "blob", data, mimeType, filename }),
);

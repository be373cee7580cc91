import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { fileUploadKind, listedDocuments, totalSize } from "../master-records/attachments-routes.ts";
import { enquiryAttachmentLimitBytes } from "./enquiry-attachments-routes.ts";
import { idList } from "./enquiry-documents.ts";

const megabytes = (bytes: number) => (bytes / (1024 * 1024)).toFixed(1);

/**
 * The enquiry's own files that travel with its quotation mail (a follow-up copies the same list).
 * Together they must stay within the mail budget; a send over it is refused before anything is taken.
 */
export function quotationMailAttachments(ctx: ServiceContext, enquiry: StoredRecord): string[] {
  const files = listedDocuments(ctx, idList(enquiry.attachments)).filter(
    (file) => ctx.store.get(fileUploadKind, file._id)?.firmId === enquiry.firmId,
  );
  const bytes = totalSize(files);
  if (bytes > enquiryAttachmentLimitBytes) {
    throw new ApiError(
      413,
      "ENQUIRY_ATTACHMENT_LIMIT",
      `The enquiry's attachments come to ${megabytes(bytes)} MB, over the 20 MB email limit. Remove some before sending.`,
    );
  }
  return files.map((file) => file._id);
}

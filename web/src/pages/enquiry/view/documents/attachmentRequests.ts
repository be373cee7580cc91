import {
  enquiryAttachmentAddRequest,
  enquiryAttachmentRemoveRequest,
  enquiryAttachmentsInfoRequest,
  enquiryAttachmentTransferRequest,
  enquiryLineDocumentsRequest,
  type LineDocumentGroup,
  type LineDocuments,
} from "@vornhal/model/requests";
import { sendRequest, sendRequestForm } from "@/core/service";

/** The documents of one product code, head or make on the enquiry's lines. */
export type DatasheetGroup = LineDocumentGroup;
export type DatasheetFiles = LineDocuments;

export async function listEnquiryAttachments(id: string) {
  const result = await sendRequest(enquiryAttachmentsInfoRequest, { id }, { fallback: "Failed to load attachments" });
  return result.ok ? { ...result, data: result.data.attachments } : result;
}

export const DATASHEETS_LOAD_FAILED = "Failed to load product datasheet attachments";

export const listDatasheetFiles = (enquiryId: string) =>
  sendRequest(enquiryLineDocumentsRequest, { enquiryId }, { fallback: DATASHEETS_LOAD_FAILED });

export const removeEnquiryAttachment = (id: string, fileId: string) =>
  sendRequest(enquiryAttachmentRemoveRequest, { id, fileId }, { fallback: "Failed to remove" });

export const uploadEnquiryAttachments = (id: string, files: readonly File[], onPercent: (percent: number) => void) =>
  sendRequestForm(enquiryAttachmentAddRequest, { id }, { files, onPercent, fallback: "Upload failed", transportFallback: "Upload failed" });

export const transferDatasheetFile = (enquiryId: string, fileId: string) =>
  sendRequest(enquiryAttachmentTransferRequest, { enquiryId, fileId }, { fallback: "Failed to attach" });

import { fetchFile, sendRequest, sendRequestForm, ServiceError } from "@/core/service";
import { attachmentRequests, type AttachmentOwnerKind, type ListedAttachment } from "@vornhal/model/requests";

export type AttachmentEntityType = AttachmentOwnerKind;

/** One document as the service lists it. */
export type Attachment = ListedAttachment;

/** Called with the share done, 0 to 100. */
export type PercentCallback = (percent: number) => void;

export async function listAttachments(entityType: AttachmentEntityType, id: string) {
  const result = await sendRequest(attachmentRequests(entityType).info, { id }, { fallback: "Failed to load attachments" });
  return result.ok ? { ...result, data: result.data.attachments } : result;
}

/** The file's bytes; rejects when the service refuses or cannot be reached. */
export async function downloadAttachment(entityType: AttachmentEntityType, id: string, fileId: string, onPercent?: PercentCallback): Promise<Blob> {
  const result = await fetchFile(attachmentRequests(entityType).download, { id, fileId, download: false }, { onPercent });
  if (!result.ok) throw new ServiceError(result);
  return result.file;
}

export const removeAttachment = (entityType: AttachmentEntityType, id: string, fileId: string) =>
  sendRequest(attachmentRequests(entityType).remove, { id, fileId }, { fallback: "Failed to remove attachment" });

/** One multipart request: the record's `id` and one `files` part per file. */
export const uploadAttachments = (entityType: AttachmentEntityType, id: string, files: File[], onPercent?: PercentCallback) =>
  sendRequestForm(attachmentRequests(entityType).add, { id }, { files, onPercent, fallback: "Upload failed" });

import { percentOf } from "@/core/loader";
import { apiClient, callService } from "@/core/service";

/** Where the documents of each kind of record live on the service. */
export const ATTACHMENT_BASES = {
  "product-code": "/api/v1/records/product-code",
  "product-head": "/api/v1/records/product-head",
  make: "/api/v1/records/make",
  "stock-arrival": "/api/v1/inventory/arrival",
  "stock-transfer": "/api/v1/inventory/transfer",
  "sourcing-event": "/api/v1/records/sourcing-event",
  "vendor-invitation": "/api/v1/records/vendor-invitation",
  "purchase-order": "/api/v1/procurement/purchase-order",
} as const;

export type AttachmentEntityType = keyof typeof ATTACHMENT_BASES;

/** One document as the service lists it. */
export type Attachment = {
  _id: string;
  filename: string;
  mimeType?: string;
  size?: number;
  createdAt?: string;
  uploadedByName?: string;
};

/** Called with the share done, 0 to 100. */
export type PercentCallback = (percent: number) => void;

const pathOf = (entityType: AttachmentEntityType, action: "info" | "download" | "add" | "remove") =>
  `${ATTACHMENT_BASES[entityType]}/attachments/${action}`;


const isAttachment = (value: unknown): value is Attachment =>
  typeof value === "object" && value !== null && typeof (value as Attachment)._id === "string";

export async function listAttachments(entityType: AttachmentEntityType, id: string) {
  const result = await callService<{ attachments?: unknown } | unknown[]>(apiClient.post(pathOf(entityType, "info"), { id }), "Failed to load attachments");
  if (!result.ok) return result;
  const raw = Array.isArray(result.data) ? result.data : result.data?.attachments;
  return { ...result, data: Array.isArray(raw) ? raw.filter(isAttachment) : [] };
}

/** The file's bytes; rejects when the service refuses or cannot be reached. */
export async function downloadAttachment(entityType: AttachmentEntityType, id: string, fileId: string, onPercent?: PercentCallback): Promise<Blob> {
  const response = await apiClient.post(
    pathOf(entityType, "download"),
    { id, fileId, download: false },
    { responseType: "blob", onDownloadProgress: (event) => onPercent?.(percentOf(event.loaded, event.total)) },
  );
  return response.data as Blob;
}

export const removeAttachment = (entityType: AttachmentEntityType, id: string, fileId: string) =>
  callService(apiClient.post(pathOf(entityType, "remove"), { id, fileId }), "Failed to remove attachment");

/** One multipart request: the record's `id` and one `files` part per file. */
export function uploadAttachments(entityType: AttachmentEntityType, id: string, files: File[], onPercent?: PercentCallback) {
  const form = new FormData();
  form.append("id", id);
  for (const file of files) form.append("files", file, file.name);
  return callService(
    apiClient.post(pathOf(entityType, "add"), form, { onUploadProgress: (event) => onPercent?.(percentOf(event.loaded, event.total)) }),
    "Upload failed",
  );
}

import { percentOf } from "@/core/loader";
import { apiClient } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import type { Attachment } from "@/features/masterRecords";

/** One stored file of an enquiry, its PO or its note, as the service lists it. */
export type StoredFile = Attachment;

export const BYTES_PER_MB = 1024 * 1024;

export const isStoredFile = (value: unknown): value is StoredFile =>
  typeof value === "object" && value !== null && typeof (value as StoredFile)._id === "string" && typeof (value as StoredFile).filename === "string";

/** The stored files of a reply field; anything else is left out. */
export const storedFilesOf = (value: unknown): StoredFile[] => (Array.isArray(value) ? value.filter(isStoredFile) : []);

export { fileIcon } from "@/shared/format";


/** A stored file's bytes as a blob, the share received reported as it comes; rejects on any failure. */
export async function downloadFile(path: string, body: Record<string, unknown>, onPercent: (percent: number) => void) {
  const response = await apiClient.post(path, { ...body, download: false }, {
    responseType: "blob",
    onDownloadProgress: (event) => onPercent(percentOf(event.loaded, event.total)),
  });
  return { blob: response.data as Blob, contentType: String(response.headers?.["content-type"] ?? "") };
}

/** Hands a downloaded file to the file viewer. */
export function showInFileViewer(blob: Blob, mimeType: string | undefined, filename: string) {
  fileViewer.getState().open({ type: "blob", data: blob, mimeType: mimeType || "application/octet-stream", filename });
}

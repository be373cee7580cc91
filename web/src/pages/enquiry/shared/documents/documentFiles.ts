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

export { downloadFile } from "@/features/sales/fileDownload";

/** Hands a downloaded file to the file viewer. */
export function showInFileViewer(blob: Blob, mimeType: string | undefined, filename: string) {
  fileViewer.getState().open({ type: "blob", data: blob, mimeType: mimeType || "application/octet-stream", filename });
}

import { apiClient, callService } from "@/core/service";
import { storedFilesOf, type StoredFile } from "../../../shared/documents/documentFiles";
import { sendNoteForm } from "../../../shared/documents/sendNoteForm";

const BASE = "/api/v1/orders/notes";
export const ORDER_NOTE_DOWNLOAD_PATH = `${BASE}/download`;

/** The enquiry's note as carried onto the order (read-only), and the order's own. */
export type OrderNote = { carriedHtml: string; carriedAttachments: StoredFile[]; html: string; attachments: StoredFile[] };

const text = (value: unknown) => (typeof value === "string" ? value : "");

export async function loadOrderNote(orderId: string) {
  const result = await callService<{ note?: Record<string, unknown> }>(apiClient.post(`${BASE}/get`, { orderId }), "Failed to load note");
  if (!result.ok) return result;
  const note = result.data?.note;
  const data: OrderNote = {
    carriedHtml: text(note?.carriedHtml),
    carriedAttachments: storedFilesOf(note?.carriedAttachments),
    html: text(note?.html),
    attachments: storedFilesOf(note?.attachments),
  };
  return { ...result, data };
}

export type OrderNoteSubmission = { orderId: string; html: string; removeFileIds: readonly string[]; files: readonly File[] };

/** Saves the order's own note: its text, the files marked for removal dropped and the new ones added. */
export const saveOrderNote = ({ orderId, html, removeFileIds, files }: OrderNoteSubmission, onPercent: (percent: number) => void) =>
  sendNoteForm(`${BASE}/save`, { orderId, html }, removeFileIds, files, onPercent);

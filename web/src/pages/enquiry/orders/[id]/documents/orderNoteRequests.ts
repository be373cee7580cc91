import { orderNoteGetRequest, orderNoteSaveRequest, type OrderNoteRead } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { sendNoteForm } from "../../../shared/documents/sendNoteForm";

/** The enquiry's note as carried onto the order (read-only), and the order's own. */
export type OrderNote = OrderNoteRead;

export async function loadOrderNote(orderId: string) {
  const result = await sendRequest(orderNoteGetRequest, { orderId }, { fallback: "Failed to load note" });
  return result.ok ? { ...result, data: result.data.note } : result;
}

export type OrderNoteSubmission = { orderId: string; html: string; removeFileIds: readonly string[]; files: readonly File[] };

/** Saves the order's own note: its text, the files marked for removal dropped and the new ones added. */
export const saveOrderNote = ({ orderId, html, removeFileIds, files }: OrderNoteSubmission, onPercent: (percent: number) => void) =>
  sendNoteForm(orderNoteSaveRequest, { orderId, html }, removeFileIds, files, onPercent);

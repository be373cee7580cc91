import { arrivalReturnRequest, attachmentRequirementsRequest } from "@vornhal/model/requests";
import { sendRequest, sendRequestForm } from "@/core/service";
import { midnightOf } from "@/shared/productLines";
import type { returnedProducts } from "./reverseEntryRules";

/** Whether the firm requires a file with each stock arrival; a failure reads as not required. */
export async function fetchArrivalAttachmentRequired(): Promise<boolean> {
  const result = await sendRequest(attachmentRequirementsRequest, {});
  return result.ok && result.data.stockArrivalAttachmentRequired;
}

export type ReverseEntrySubmission = {
  purchaseOrderId: string;
  /** The picked return day, "YYYY-MM-DD". */
  day: string;
  debitNote: string;
  notes: string;
  products: ReturnType<typeof returnedProducts>;
  files: readonly File[];
};

const FAILED = "Failed to create reverse entry";

/** The picked day as the ISO text of its local midnight. */
export const returnDateText = (day: string) => new Date(midnightOf(day) ?? Date.now()).toISOString();

/** Posts the return as a multipart form: the lines as JSON text, one `files` part per file. */
export function submitReverseEntry(entry: ReverseEntrySubmission) {
  const invoiceNo = entry.debitNote.trim();
  const notes = entry.notes.trim();
  const fields = {
    linkedPurchaseOrderId: entry.purchaseOrderId,
    invoiceDate: returnDateText(entry.day),
    ...(invoiceNo ? { invoiceNo } : {}),
    ...(notes ? { notes } : {}),
    products: JSON.stringify(entry.products),
  };
  return sendRequestForm(arrivalReturnRequest, fields, { files: entry.files, fallback: FAILED, transportFallback: FAILED });
}

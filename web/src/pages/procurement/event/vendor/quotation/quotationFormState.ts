import { toIsoDate } from "@/shared/format";
import type { QuotationRead } from "./quotationRead";

/**
 * The quotation the form starts from: the vendor's current one or an AI prefill. Its files
 * arrive listed as `attachmentFiles`, each under its `_id`.
 */
export type QuotationSource = QuotationRead;

/** A line of the vendor page as the form reads it. */
export type EventLineItem = { _id: string; quantity: number; description?: string; productCode?: { productCode?: string | null } | null };

/** A file attached to the quotation. */
export type AttachedFile = { id: string; filename: string; size?: number };

/** What the user edits of one line; numbers stay text while typed. */
export type LineEntry = { rate: string; taxRatePercent: number; discountPercent: string; remarks: string; isNoBid: boolean };

export type QuotationFormState = {
  currency: string;
  paymentTerms: string;
  quotationNo: string;
  notes: string;
  deliveryDays: string;
  validityDays: string;
  /** "YYYY-MM-DD" of the offer, or "". */
  dateOfOffer: string;
  lines: Record<string, LineEntry>;
  attachments: AttachedFile[];
};

/** The event lines this vendor was asked to quote, in the event's order. */
export const offeredLines = (eventLineItems: readonly EventLineItem[], lineItemIds: readonly string[]): EventLineItem[] =>
  eventLineItems.filter((line) => lineItemIds.includes(line._id));

const numberText = (value: number | null | undefined) => (typeof value === "number" && Number.isFinite(value) ? String(value) : "");

/**
 * The source's files as the form holds them. The list names each file by `_id` where the form
 * keeps `id`; files known only by their id in `attachments` are kept as well, so that saving
 * an edited quotation never drops one.
 */
export function attachedFilesOf(source: QuotationSource | null | undefined): AttachedFile[] {
  const listed = (source?.attachmentFiles ?? [])
    .map((file) => ({ id: String(file._id ?? file.id ?? ""), filename: file.filename || "Attachment", size: file.size ?? undefined }))
    .filter((file) => file.id !== "");
  const known = new Set(listed.map((file) => file.id));
  const unlisted = (source?.attachments ?? []).filter((id) => !known.has(id)).map((id) => ({ id, filename: "Attachment" }));
  return [...listed, ...unlisted];
}

/** The form's first values: the source's where it has them, else the defaults. */
export function initialFormState(source: QuotationSource | null | undefined, lines: readonly EventLineItem[]): QuotationFormState {
  const entries: Record<string, LineEntry> = {};
  for (const line of lines) {
    const given = source?.lines?.find((candidate) => candidate.lineItemId === line._id);
    entries[line._id] = {
      rate: given?.isNoBid ? "" : numberText(given?.rate),
      taxRatePercent: given?.taxRatePercent ?? 0,
      discountPercent: numberText(given?.discountPercent ?? 0),
      remarks: given?.remarks ?? "",
      isNoBid: given?.isNoBid ?? false,
    };
  }
  return {
    currency: source?.currency || "INR",
    paymentTerms: source?.paymentTerms ?? "",
    quotationNo: source?.quotationNo ?? "",
    notes: source?.notes ?? "",
    deliveryDays: numberText(source?.deliveryDays),
    validityDays: numberText(source?.validityDays),
    dateOfOffer: typeof source?.dateOfOffer === "number" ? toIsoDate(source.dateOfOffer) : "",
    lines: entries,
    attachments: attachedFilesOf(source),
  };
}

import { columnsFromDraft, type QuotationColumns } from "@vornhal/model/records/quotationColumns";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { quotationDraftKind } from "../../sales/enquiry-store.ts";
import { automaticSubjectOf, defaultTermsOf } from "./quotation-personalisation.ts";

/** The enquiry's saved quotation subject, terms and columns, if any. */
export const quotationDraftOf = (store: RecordStore, enquiry: StoredRecord): StoredRecord | undefined =>
  store.list(quotationDraftKind, enquiry.firmId, (draft) => draft.enquiryId === enquiry._id)[0];

/** Saves the given parts of the draft; a part not given keeps what the draft holds. */
export function saveQuotationDraft(
  store: RecordStore,
  enquiry: StoredRecord,
  draft: { subject?: string; terms?: string; columnConfig?: object },
  userId: string,
): void {
  const existing = quotationDraftOf(store, enquiry);
  const given = Object.fromEntries(Object.entries(draft).filter(([, value]) => value !== undefined));
  const change = { ...given, updatedBy: userId, updatedAt: Date.now() };
  if (existing) store.update(quotationDraftKind, existing._id, change);
  else store.insert(quotationDraftKind, { firmId: enquiry.firmId, enquiryId: enquiry._id, ...change });
}

/** What a quotation prints: the sender's choice, else the saved draft, else the automatic subject and the default terms. */
export function quotationChoice(
  store: RecordStore,
  enquiry: StoredRecord,
  chosen: { subject?: string; terms?: string; columnConfig?: object },
): { subject: string; terms: string; columns: QuotationColumns } {
  const draft = quotationDraftOf(store, enquiry);
  const draftText = (value: unknown) => (typeof value === "string" ? value : undefined);
  const subject = chosen.subject?.trim() || draftText(draft?.subject)?.trim() || automaticSubjectOf(store, enquiry);
  const terms = chosen.terms ?? draftText(draft?.terms) ?? defaultTermsOf(store, enquiry);
  const stored = chosen.columnConfig ?? (draft?.columnConfig as object | undefined);
  return { subject, terms, columns: columnsFromDraft(stored as Record<string, unknown> | undefined) };
}

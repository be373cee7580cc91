import { formatDocumentNumber } from "@vornhal/model/numbering";
import { issueNextBase, readCounter } from "../../store/document-counters.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { firmCalendarDayOf } from "../../util/firm-day.ts";
import { quotationNumberConfig, readNumberConfig } from "../settings/number-configs.ts";

export interface QuotationNumber {
  readonly base: number;
  readonly revision: number;
  /** The number as printed, by the firm's quotation format on the firm's day of the send. */
  readonly text: string;
}

/** The base an enquiry was quoted under before, if it was. */
function earlierNumber(enquiry: StoredRecord): { base: number; revision: number } | undefined {
  const stored = enquiry.quotationNo as { base?: unknown; revision?: unknown } | undefined;
  if (typeof stored?.base !== "number" || !Number.isSafeInteger(stored.base)) return undefined;
  const revision = typeof stored.revision === "number" && Number.isSafeInteger(stored.revision) && stored.revision >= 0 ? stored.revision : 0;
  return { base: stored.base, revision };
}

const numbered = (store: RecordStore, firmId: string, base: number, revision: number, time: Date): QuotationNumber => ({
  base,
  revision,
  text: formatDocumentNumber(readNumberConfig(store, firmId, quotationNumberConfig).format, base, revision, firmCalendarDayOf(time)),
});

/** The number the next send would give: a re-send its base and next revision, else counter + 1 with revision 1. Consumes nothing. */
export function previewQuotationNumber(store: RecordStore, enquiry: StoredRecord, time = new Date()): QuotationNumber {
  const earlier = earlierNumber(enquiry);
  if (earlier) return numbered(store, enquiry.firmId, earlier.base, earlier.revision + 1, time);
  return numbered(store, enquiry.firmId, readCounter(store, enquiry.firmId, "quotation") + 1, 1, time);
}

/**
 * Issues the send's number: a re-send keeps its base and bumps the revision, a first send
 * consumes the firm's next base. Synchronous, so two sends never share a base.
 */
export function issueQuotationNumber(store: RecordStore, enquiry: StoredRecord, time = new Date()): QuotationNumber {
  const earlier = earlierNumber(enquiry);
  if (earlier) return numbered(store, enquiry.firmId, earlier.base, earlier.revision + 1, time);
  return numbered(store, enquiry.firmId, issueNextBase(store, enquiry.firmId, "quotation"), 1, time);
}

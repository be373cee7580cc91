import { formatPoNumber, poNumberFormatSchema, type PoNumberFormat } from "@vornhal/model/numbering";
import { issueNextBase, readCounter } from "../../store/document-counters.ts";
import type { RecordStore } from "../../store/record-store.ts";
import { firmCalendarDayOf } from "../../util/firm-day.ts";
import { poNumberConfig, readNumberConfig } from "../settings/number-configs.ts";

const poFormatOf = (store: RecordStore, firmId: string) => readNumberConfig(store, firmId, poNumberConfig).format as PoNumberFormat;

/**
 * What an order keeps of the number it was issued: the base, the format and the moment of the
 * issue, so that each revision goes out as the same number with its own revision part.
 */
export interface IssuedPoNumberData {
  readonly revision: number;
  readonly base: number;
  readonly format: PoNumberFormat;
  readonly issuedAt: number;
}

/**
 * Consumes the firm's next PO base and numbers an order with it on the firm's day of `time`; only
 * sending an order does this. The first send carries revision 1.
 */
export function issuePoNumber(store: RecordStore, firmId: string, time: Date, revision = 1): { poNumber: string; poNumberData: IssuedPoNumberData } {
  const format = poFormatOf(store, firmId);
  const base = issueNextBase(store, firmId, poNumberConfig.counter);
  return {
    poNumber: formatPoNumber(format, base, revision, firmCalendarDayOf(time)),
    poNumberData: { revision, base, format, issuedAt: time.getTime() },
  };
}

/**
 * The number of another revision of an order the firm's counter numbered: its issued base, format
 * and day with that revision. Null for an order numbered by hand (or before the issue was kept).
 */
export function revisedPoNumber(poNumberData: unknown, revision: number): string | null {
  const data = (poNumberData ?? {}) as { base?: unknown; format?: unknown; issuedAt?: unknown };
  const format = poNumberFormatSchema.safeParse(data.format);
  if (typeof data.base !== "number" || typeof data.issuedAt !== "number" || !format.success) return null;
  return formatPoNumber(format.data, data.base, revision, firmCalendarDayOf(data.issuedAt));
}

/** The number the next send would get, reserving nothing; no number in manual numbering. */
export function previewPoNumber(store: RecordStore, firmId: string, time = new Date()): { autoMode: boolean; previewed: string } {
  const { format, autoMode } = readNumberConfig(store, firmId, poNumberConfig);
  if (!autoMode) return { autoMode: false, previewed: "" };
  return {
    autoMode: true,
    previewed: formatPoNumber(format as PoNumberFormat, readCounter(store, firmId, poNumberConfig.counter) + 1, 1, firmCalendarDayOf(time)),
  };
}

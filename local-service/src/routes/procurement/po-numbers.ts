import { formatPoNumber, type PoNumberFormat } from "@vornhal/model/numbering";
import { issueNextBase, readCounter } from "../../store/document-counters.ts";
import type { RecordStore } from "../../store/record-store.ts";
import { poNumberConfig, readNumberConfig } from "../settings/number-configs.ts";

const poFormatOf = (store: RecordStore, firmId: string) => readNumberConfig(store, firmId, poNumberConfig).format as PoNumberFormat;

/**
 * Consumes the firm's next PO base and numbers an order with it on the day `time`; only
 * sending an order does this. The first send carries revision 1.
 */
export function issuePoNumber(store: RecordStore, firmId: string, time: Date, revision = 1): string {
  return formatPoNumber(poFormatOf(store, firmId), issueNextBase(store, firmId, poNumberConfig.counter), revision, time);
}

/** The number the next send would get, reserving nothing; no number in manual numbering. */
export function previewPoNumber(store: RecordStore, firmId: string, time = new Date()): { autoMode: boolean; previewed: string } {
  const { format, autoMode } = readNumberConfig(store, firmId, poNumberConfig);
  if (!autoMode) return { autoMode: false, previewed: "" };
  return { autoMode: true, previewed: formatPoNumber(format as PoNumberFormat, readCounter(store, firmId, poNumberConfig.counter) + 1, 1, time) };
}

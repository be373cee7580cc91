import type { RecordStore } from "./record-store.ts";

/** One record a firm and counter: the last base number consumed. */
const counterKind = "DocumentCounter";

export type DocumentCounterName = "quotation" | "rfq" | "purchaseOrder" | "sampleDelivery" | "deliveryNote";

const counterRecord = (store: RecordStore, firmId: string, name: DocumentCounterName) =>
  store.list(counterKind, firmId, (record) => record.name === name)[0];

/** The last base number consumed; 0 before the first one. */
export function readCounter(store: RecordStore, firmId: string, name: DocumentCounterName): number {
  const value = counterRecord(store, firmId, name)?.value;
  return typeof value === "number" && Number.isSafeInteger(value) && value >= 0 ? value : 0;
}

/** Sets the counter; numbers already issued are not touched. */
export function setCounter(store: RecordStore, firmId: string, name: DocumentCounterName, value: number): void {
  const existing = counterRecord(store, firmId, name);
  if (existing) store.update(counterKind, existing._id, { value });
  else store.insert(counterKind, { firmId, name, value });
}

/**
 * Consumes and returns the next base number of a counter. Reading and writing happen in
 * one synchronous step, with no await between them, so two requests that issue at the
 * same moment always get consecutive numbers and never the same one.
 */
export function issueNextBase(store: RecordStore, firmId: string, name: DocumentCounterName): number {
  const next = readCounter(store, firmId, name) + 1;
  setCounter(store, firmId, name, next);
  return next;
}

import type { RecordStore } from "../../store/record-store.ts";

/** The firm's procurement mail settings: the CC and BCC addresses every RFQ mail carries. */
export const procurementPersonalisationKind = "ProcurementPersonalisation";

const addressList = (value: unknown) =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string" && entry.trim() !== "").map((entry) => entry.trim()) : [];

export function firmProcurementLists(store: RecordStore, firmId: string): { ccList: string[]; bccList: string[] } {
  const stored: Record<string, unknown> = store.list(procurementPersonalisationKind, firmId)[0] ?? {};
  return { ccList: addressList(stored.ccList), bccList: addressList(stored.bccList) };
}

import type { RecordStore, StoredRecord } from "../store/record-store.ts";
import { isLive } from "../routes/deleted-records.ts";
import { placeKinds } from "../routes/warehouse/location-kinds.ts";

/** A kind of stock movement, and the fields by which its records name godowns, rooms and racks. */
export interface StockMovementKind {
  readonly source: string;
  readonly placeFields: readonly string[];
}

/**
 * The stock movements the service keeps. Each stock record kind adds itself here as it
 * arrives (arrivals, deliveries, transfers, adjustments, conversions); a place that any of
 * them names can no longer be deleted.
 */
export const stockMovementKinds: readonly StockMovementKind[] = [
  // Each ledger row names its rack; a godown or room goes only once its racks have gone.
  { source: "StockMovement", placeFields: ["rackId"] },
];

/**
 * Entries awaiting approval that will move stock at a place once approved, and the fields of
 * their lines that name it. A place they name must stay where it is until they are decided.
 */
export const pendingStockEntryKinds: readonly StockMovementKind[] = [
  { source: "DeliveryEntry", placeFields: ["fromGodownId", "fromRoomId", "fromRackId"] },
  { source: "StockArrival", placeFields: ["intoGodownId", "intoRoomId", "intoRackId"] },
];

const names = (value: unknown, placeId: string) =>
  Array.isArray(value) ? value.some((item) => String(item) === placeId) : String(value) === placeId;

/** For each movement kind, the firm's records that name the place (in any of their place fields). */
export function stockMovementsAt(
  store: RecordStore,
  firmId: string,
  placeId: string,
  kinds: readonly StockMovementKind[] = stockMovementKinds,
): Array<{ source: string; records: StoredRecord[] }> {
  return kinds.map((kind) => ({
    source: kind.source,
    records: store.list(kind.source, firmId, (record) => isLive(record) && kind.placeFields.some((field) => names(record[field], placeId))),
  }));
}

/** The references the where-used breakdown lists for places: their children, then the stock movements at them. */
export const placeReferences = (kinds: readonly StockMovementKind[] = stockMovementKinds) => [
  { target: "Godown", source: "Room", field: "parentGodown" },
  { target: "Room", source: "Rack", field: "parentRoom" },
  ...kinds.flatMap((kind) => kind.placeFields.flatMap((field) => placeKinds.map((target) => ({ target, source: kind.source, field })))),
];

const linesOf = (record: StoredRecord): Array<Record<string, unknown>> => (Array.isArray(record.products) ? record.products : []);

/** For each pending entry kind, the firm's entries with a line that names the place. */
export function pendingEntriesAt(store: RecordStore, firmId: string, placeId: string): Array<{ source: string; records: StoredRecord[] }> {
  return pendingStockEntryKinds.map((kind) => ({
    source: kind.source,
    records: store.list(
      kind.source,
      firmId,
      (record) =>
        isLive(record) &&
        record.status === "pending" &&
        linesOf(record).some((line) => kind.placeFields.some((field) => names(line[field], placeId))),
    ),
  }));
}

/** Whether any product code (of any make) has stock other than 0 at the place, a room or a rack named in `field` of the ledger. */
export function holdsStock(store: RecordStore, firmId: string, field: "roomId" | "rackId", placeId: string): boolean {
  const held = new Map<string, number>();
  for (const movement of store.list("StockMovement", firmId, (record) => record[field] === placeId)) {
    const key = `${String(movement.productCodeId)}/${String(movement.makeId ?? "")}`;
    held.set(key, (held.get(key) ?? 0) + (typeof movement.quantity === "number" ? movement.quantity : 0));
  }
  return [...held.values()].some((quantity) => quantity !== 0);
}

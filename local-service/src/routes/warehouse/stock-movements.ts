import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { placeKinds } from "./location-kinds.ts";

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

const names = (value: unknown, placeId: string) => (Array.isArray(value) ? value.some((item) => String(item) === placeId) : String(value) === placeId);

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

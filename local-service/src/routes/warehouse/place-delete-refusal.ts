import { ApiError } from "../../http/api-error.ts";
import type { RecordStore } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { godownKind, rackKind, roomKind, type PlaceKind } from "./location-kinds.ts";
import { pendingEntriesAt, stockMovementsAt, stockMovementKinds, type StockMovementKind } from "../../inventory/stock-at-places.ts";

const children: Partial<Record<PlaceKind, { kind: string; field: string; code: string; what: string; one: string; many: string }>> = {
  [godownKind]: { kind: roomKind, field: "parentGodown", code: "GODOWN_HAS_ROOMS", what: "godown", one: "room", many: "rooms" },
  [roomKind]: { kind: rackKind, field: "parentRoom", code: "ROOM_HAS_RACKS", what: "room", one: "rack", many: "racks" },
};

const breakdown = (buckets: Array<{ sourceKey: string; total: number }>) => ({ buckets: buckets.filter((bucket) => bucket.total > 0) });

/**
 * Why a place may not be deleted, or null: a godown that still has rooms or a room that
 * still has racks (refused with the child code), or any place that stock movements name
 * or entries awaiting approval name (refused with their breakdown, which blocks the delete).
 */
export function placeDeleteRefusal(
  store: RecordStore,
  firmId: string,
  kind: PlaceKind,
  id: string,
  movementKinds: readonly StockMovementKind[] = stockMovementKinds,
): ApiError | null {
  const child = children[kind];
  if (child) {
    const count = store.list(child.kind, firmId, (record) => isLive(record) && record[child.field] === id).length;
    if (count > 0) {
      return new ApiError(409, child.code, `This ${child.what} still has ${count} ${count === 1 ? child.one : child.many}. Delete them first.`, {
        breakdown: breakdown([{ sourceKey: child.kind, total: count }]),
      });
    }
  }
  const movements = stockMovementsAt(store, firmId, id, movementKinds).map(({ source, records }) => ({ sourceKey: source, total: records.length }));
  const pending = pendingEntriesAt(store, firmId, id).map(({ source, records }) => ({ sourceKey: source, total: records.length }));
  const moved = movements.some((bucket) => bucket.total > 0);
  if (moved || pending.some((bucket) => bucket.total > 0)) {
    const what = moved ? "stock movements" : "entries awaiting approval";
    return new ApiError(409, "HAS_REFERENCES", `This ${kind.toLowerCase()} is referenced by ${what}.`, {
      breakdown: breakdown([...movements, ...pending]),
      mode: "block",
    });
  }
  return null;
}

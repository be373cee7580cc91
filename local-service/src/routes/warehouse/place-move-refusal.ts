import { ApiError } from "../../http/api-error.ts";
import type { RecordStore } from "../../store/record-store.ts";
import { rackKind, roomKind } from "./location-kinds.ts";
import { holdsStock, pendingEntriesAt } from "../../inventory/stock-at-places.ts";

const moves = {
  [roomKind]: { field: "roomId", what: "room", into: "godown" },
  [rackKind]: { field: "rackId", what: "rack", into: "room" },
} as const;

/**
 * Refuses (409) moving a room to another godown, or a rack to another room, while it holds
 * stock or an entry awaiting approval names it: the ledger files its stock under the godown
 * and room it had, so the stock would otherwise be counted where the place no longer is.
 */
export function requireMayMove(store: RecordStore, firmId: string, kind: typeof roomKind | typeof rackKind, placeId: string): void {
  const { field, what, into } = moves[kind];
  if (holdsStock(store, firmId, field, placeId)) {
    throw new ApiError(409, "PLACE_HOLDS_STOCK", `This ${what} holds stock, so it cannot be moved to another ${into}. Move its stock out first.`);
  }
  if (pendingEntriesAt(store, firmId, placeId).some(({ records }) => records.length > 0)) {
    throw new ApiError(
      409,
      "PLACE_HAS_PENDING_ENTRIES",
      `Entries awaiting approval name this ${what}, so it cannot be moved to another ${into} until they are decided.`,
    );
  }
}

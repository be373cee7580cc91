import { manageScopesOf } from "@vornhal/model/permissions/manageScopes";
import type { StockTree } from "./stockTree";

/** One rack's stock with the place it lies at. */
export type RackRow = { godownId: string; roomId: string; rackId: string; qty: number };
/** A place chosen for a movement of stock. */
export type LocationChoice = { godownId: string; roomId: string; rackId: string };
export type LocationFilter = (godownId: string, roomId: string, rackId: string) => boolean;

/** Every rack of the tree, in its order, that the filter accepts (all without one). */
export function flattenRackStock(locations: StockTree, filter?: LocationFilter): RackRow[] {
  const rows: RackRow[] = [];
  for (const godown of locations) {
    for (const room of godown.rooms) {
      for (const rack of room.racks) {
        if (!filter || filter(godown.godownId, room.roomId, rack.rackId))
          rows.push({ godownId: godown.godownId, roomId: room.roomId, rackId: rack.rackId, qty: rack.qty });
      }
    }
  }
  return rows;
}

const choiceOf = (row: RackRow | undefined): LocationChoice | undefined =>
  row ? { godownId: row.godownId, roomId: row.roomId, rackId: row.rackId } : undefined;

/** The earliest row that `better` prefers to every other (strictly, so ties keep the earlier). */
const bestOf = (rows: readonly RackRow[], better: (a: RackRow, b: RackRow) => boolean) =>
  rows.reduce<RackRow | undefined>((best, row) => (best === undefined || better(row, best) ? row : best), undefined);

/** Where to take stock from: the rack holding the most (above zero), the earliest on a tie. */
export function pickForOutflow(locations: StockTree, filter?: LocationFilter): LocationChoice | undefined {
  return choiceOf(
    bestOf(
      flattenRackStock(locations, filter).filter((row) => row.qty > 0),
      (a, b) => a.qty > b.qty,
    ),
  );
}

/**
 * Where to put stock: the most negative rack (to make up what was over-issued); else the rack
 * holding the most; else the first empty one. Ties keep the earliest.
 */
export function pickForInflow(locations: StockTree, filter?: LocationFilter): LocationChoice | undefined {
  const rows = flattenRackStock(locations, filter);
  const negative = rows.filter((row) => row.qty < 0);
  if (negative.length > 0) return choiceOf(bestOf(negative, (a, b) => a.qty < b.qty));
  const positive = rows.filter((row) => row.qty > 0);
  if (positive.length > 0) return choiceOf(bestOf(positive, (a, b) => a.qty > b.qty));
  return choiceOf(rows.find((row) => row.qty === 0));
}

const treeOf = (isAdmin: boolean, godownScope: readonly string[], roomScope: readonly string[], rackScope: readonly string[]) => ({
  admin: { isAdmin },
  inventory: { manageGodownScope: [...godownScope], manageRoomScope: [...roomScope], manageRackScope: [...rackScope] },
});

/** Accepts a place when each of its levels is allowed: an administrator, "all" in that level's scope, or its id there. */
export function makeLocationScopeMatcher(
  isAdmin: boolean,
  godownScope: readonly string[],
  roomScope: readonly string[],
  rackScope: readonly string[],
): LocationFilter {
  const scopes = manageScopesOf(treeOf(isAdmin, godownScope, roomScope, rackScope));
  return (godownId, roomId, rackId) => scopes.place({ godownId, roomId, rackId });
}

import type { PlaceStockTree as StockTree, StockGodown, StockRack, StockRoom } from "@vornhal/model/requests";

/** A product's stock at each place it has been held, godown by godown (quantities may be negative). */
export type { StockGodown, StockRack, StockRoom, StockTree };

export const godownStock = (tree: StockTree, godownId: string) => tree.find((godown) => godown.godownId === godownId);
export const roomStock = (tree: StockTree, godownId: string, roomId: string) =>
  godownStock(tree, godownId)?.rooms.find((room) => room.roomId === roomId);
export const rackStock = (tree: StockTree, godownId: string, roomId: string, rackId: string) =>
  roomStock(tree, godownId, roomId)?.racks.find((rack) => rack.rackId === rackId);

/** A place offered in a picker: its name and identifier. */
export type Place = { _id: string; name: string };

/**
 * The place to choose by itself among those offered: the only one holding stock above 0,
 * else (when `orOnlyOne`) the only one offered; none otherwise.
 */
export function singlePlace(places: readonly Place[], stockOf: (placeId: string) => number | undefined, orOnlyOne: boolean): string | undefined {
  const stocked = places.filter((place) => (stockOf(place._id) ?? 0) > 0);
  if (stocked.length === 1) return stocked[0]!._id;
  if (orOnlyOne && places.length === 1) return places[0]!._id;
  return undefined;
}

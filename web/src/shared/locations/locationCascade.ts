import { fetchRacks, fetchRooms } from "./placeRequests";
import type { ScopedPlaces } from "./locationScopes";
import { godownStock, rackStock, roomStock, singlePlace, type Place, type StockTree } from "./stockTree";

export type RackChoice = { racks: Place[]; rackId: string };
export type RoomChoice = RackChoice & { rooms: Place[]; roomId: string };

/** The godown chosen by itself: the only one offered that holds the product (none when several or none do). */
export const stockedGodown = (godowns: readonly Place[], stock: StockTree) => singlePlace(godowns, (id) => godownStock(stock, id)?.totalQty, false);

/** A room's racks in scope, and the rack chosen by itself ("" when none is). */
export async function racksOfRoom(godownId: string, roomId: string, stock: StockTree, scoped: ScopedPlaces): Promise<RackChoice> {
  const racks = scoped.racks(await fetchRacks(roomId));
  return { racks, rackId: singlePlace(racks, (id) => rackStock(stock, godownId, roomId, id)?.qty, true) ?? "" };
}

/** A godown's rooms in scope, the room chosen by itself, and (when one is) its racks and rack. */
export async function roomsOfGodown(godownId: string, stock: StockTree, scoped: ScopedPlaces): Promise<RoomChoice> {
  const rooms = scoped.rooms(await fetchRooms(godownId));
  const roomId = singlePlace(rooms, (id) => roomStock(stock, godownId, id)?.totalQty, true) ?? "";
  if (!roomId) return { rooms, roomId, racks: [], rackId: "" };
  return { rooms, roomId, ...(await racksOfRoom(godownId, roomId, stock, scoped)) };
}

import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { numberOr, textOf } from "../routes/sales/analytics-sources.ts";
import { godownKind, rackKind, roomKind } from "../routes/warehouse/location-kinds.ts";

/**
 * The stock ledger: one record per quantity moved in (+) or out (−) of a rack, for a product
 * code and make. The stock of a code at a rack is the sum of its movements there.
 */
export const stockMovementKind = "StockMovement";

export type MovementSource = { kind: string; id: string };

export interface StockMovement {
  productCodeId: string;
  makeId: string | null;
  godownId: string;
  roomId: string;
  rackId: string;
  /** Signed: + in, − out. */
  quantity: number;
  source: MovementSource;
}

export type StockRack = { rackId: string; rackName: string; qty: number };
export type StockRoom = { roomId: string; roomName: string; totalQty: number; racks: StockRack[] };
export type StockGodown = { godownId: string; godownName: string; totalQty: number; rooms: StockRoom[] };

/** Which movements count: one code, and one make when it is given. */
export type StockFilter = { productCodeId: string; makeId?: string | null };

/** The code's movements (of one make, or of all), in the order they were written, through the ledger's index by code. */
const movementsOf = (ctx: ServiceContext, firmId: string, filter: StockFilter, where: (movement: Readonly<StoredRecord>) => boolean = () => true) =>
  ctx.store.selectWhere(
    stockMovementKind,
    firmId,
    "productCodeId",
    filter.productCodeId,
    (movement) => (filter.makeId == null || textOf(movement.makeId) === filter.makeId) && where(movement),
  );

/** The stock of a code (of one make, or of all) at one rack. */
export function stockAtRack(ctx: ServiceContext, firmId: string, filter: StockFilter, rackId: string): number {
  return movementsOf(ctx, firmId, filter, (movement) => movement.rackId === rackId).reduce((sum, movement) => sum + numberOr(movement.quantity), 0);
}

/** The stock of a code (of one make, or of all) across every place. */
export function stockOfCode(ctx: ServiceContext, firmId: string, filter: StockFilter): number {
  return movementsOf(ctx, firmId, filter).reduce((sum, movement) => sum + numberOr(movement.quantity), 0);
}

const nameOf = (ctx: ServiceContext, kind: string, id: string) => textOf(ctx.store.get(kind, id)?.name);

/**
 * Where a code is held, godown by godown, room by room and rack by rack, in the order the
 * places first appear in the ledger; every rack that has seen a movement is listed, even at 0.
 */
export function stockTreeOf(ctx: ServiceContext, firmId: string, filter: StockFilter): StockGodown[] {
  const godowns = new Map<string, Map<string, Map<string, number>>>();
  for (const movement of movementsOf(ctx, firmId, filter)) {
    const [godownId, roomId, rackId] = [textOf(movement.godownId), textOf(movement.roomId), textOf(movement.rackId)];
    const rooms = godowns.get(godownId) ?? new Map<string, Map<string, number>>();
    godowns.set(godownId, rooms);
    const racks = rooms.get(roomId) ?? new Map<string, number>();
    rooms.set(roomId, racks);
    racks.set(rackId, (racks.get(rackId) ?? 0) + numberOr(movement.quantity));
  }
  return [...godowns].map(([godownId, rooms]) => {
    const roomRows = [...rooms].map(([roomId, racks]) => {
      const rackRows = [...racks].map(([rackId, qty]) => ({ rackId, rackName: nameOf(ctx, rackKind, rackId), qty }));
      return { roomId, roomName: nameOf(ctx, roomKind, roomId), totalQty: rackRows.reduce((sum, rack) => sum + rack.qty, 0), racks: rackRows };
    });
    return {
      godownId,
      godownName: nameOf(ctx, godownKind, godownId),
      totalQty: roomRows.reduce((sum, room) => sum + room.totalQty, 0),
      rooms: roomRows,
    };
  });
}

/** Writes movements to the ledger (the store stamps their `createdAt`). */
export function recordMovements(ctx: ServiceContext, firmId: string, movements: readonly StockMovement[]): void {
  for (const movement of movements) ctx.store.insert(stockMovementKind, { firmId, ...movement });
}

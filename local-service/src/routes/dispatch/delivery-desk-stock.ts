import type { ServiceContext } from "../../service-context.ts";
import { numberOr } from "../sales/analytics-sources.ts";

/** The stock ledger's record kind: one signed movement of a code (and make) at a rack. */
export const stockMovementKind = "StockMovement";

/** Current stock of a product code across every place: the sum of its movements. */
export function stockOfCode(ctx: ServiceContext, firmId: string, productCodeId: string): number {
  return ctx.store
    .list(stockMovementKind, firmId, (movement) => movement.productCodeId === productCodeId)
    .reduce((sum, movement) => sum + numberOr(movement.quantity), 0);
}

/** Stock of each of the codes, keyed by code id. */
export function stockByCode(ctx: ServiceContext, firmId: string, codeIds: Iterable<string>): Record<string, number> {
  const stock: Record<string, number> = {};
  for (const codeId of new Set(codeIds)) stock[codeId] = stockOfCode(ctx, firmId, codeId);
  return stock;
}

/**
 * Quantity still expected from suppliers per code. The stand-in keeps no purchase-order
 * records yet, so nothing is expected; the map stays empty until it does.
 */
export function pendingArrivalsByCode(_ctx: ServiceContext, _firmId: string, _codeIds: Iterable<string>): Record<string, number> {
  return {};
}

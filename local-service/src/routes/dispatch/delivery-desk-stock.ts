import type { ServiceContext } from "../../service-context.ts";
import { stockOfCode } from "./stock-ledger.ts";

/** Stock of each of the codes, keyed by code id. */
export function stockByCode(ctx: ServiceContext, firmId: string, codeIds: Iterable<string>): Record<string, number> {
  const stock: Record<string, number> = {};
  for (const codeId of new Set(codeIds)) stock[codeId] = stockOfCode(ctx, firmId, { productCodeId: codeId });
  return stock;
}

/**
 * Quantity still expected from suppliers per code. The stand-in keeps no purchase-order
 * records yet, so nothing is expected; the map stays empty until it does.
 */
export function pendingArrivalsByCode(_ctx: ServiceContext, _firmId: string, _codeIds: Iterable<string>): Record<string, number> {
  return {};
}

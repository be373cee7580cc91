import type { ServiceContext } from "../service-context.ts";
import { pendingArrivalsOf } from "../routes/procurement/stock-position.ts";
import { stockOfCode } from "./stock-ledger.ts";

/** Stock of each of the codes, keyed by code id. */
export function stockByCode(ctx: ServiceContext, firmId: string, codeIds: Iterable<string>): Record<string, number> {
  const stock: Record<string, number> = {};
  for (const codeId of new Set(codeIds)) stock[codeId] = stockOfCode(ctx, firmId, { productCodeId: codeId });
  return stock;
}

/** Quantity still expected from suppliers per code: what sent and partly arrived purchase orders have yet to bring. */
export function pendingArrivalsByCode(ctx: ServiceContext, firmId: string, codeIds: Iterable<string>): Record<string, number> {
  return Object.fromEntries(pendingArrivalsOf(ctx, firmId, codeIds));
}

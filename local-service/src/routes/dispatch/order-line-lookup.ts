import { notFound } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { requireObjectId } from "../records-routes.ts";
import { idsOf, listOf, textOf, type Line } from "../sales/analytics-sources.ts";
import { headAllowsMake } from "../../sales/enquiry-form-checks.ts";
import { orderKind } from "../../sales/enquiry-store.ts";

export type Named = { id: string; name: string };

/** The live order of the firm holding the line, with the line; 404 when there is none. */
export function requireOrderLine(ctx: ServiceContext, firmId: string, lineId: unknown): { order: StoredRecord; line: Line } {
  const id = requireObjectId(lineId);
  const order = ctx.store.find(
    orderKind,
    (record) => record.firmId === firmId && isLive(record) && listOf(record.products).some((line) => textOf(line._id) === id),
  );
  const line = order && listOf(order.products).find((candidate) => textOf(candidate._id) === id);
  if (!order || !line) throw notFound("Order product");
  return { order, line };
}

const namedMakes = (makes: readonly StoredRecord[]): Named[] => makes.map((make) => ({ id: make._id, name: textOf(make.name) }));

/** The makes the order names for the line, and those the line's product head allows. */
export function makeOptionsOf(ctx: ServiceContext, firmId: string, line: Line): { orderMakes: Named[]; headMakes: Named[] } {
  const orderMakes = idsOf(line.make)
    .map((id) => ctx.store.get("Make", id))
    .filter((make): make is StoredRecord => make !== undefined && make.firmId === firmId);
  const code = ctx.store.get("ProductCode", textOf(line.idOfProductCode));
  const head = code ? ctx.store.get("ProductHead", textOf(code.head)) : undefined;
  const headMakes = head ? ctx.store.list("Make", firmId, (make) => isLive(make) && headAllowsMake(ctx, head, make)) : [];
  return { orderMakes: namedMakes(orderMakes), headMakes: namedMakes(headMakes) };
}

/** The makes an entry may name for the line: the order's when it names any, else the head's. */
export function offeredMakeIds(ctx: ServiceContext, firmId: string, line: Line): string[] {
  const { orderMakes, headMakes } = makeOptionsOf(ctx, firmId, line);
  return (orderMakes.length > 0 ? orderMakes : headMakes).map((make) => make.id);
}

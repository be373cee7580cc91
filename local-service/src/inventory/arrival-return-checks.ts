import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { checkStockPlace, permissionTreeOf } from "./stock-place-check.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { purchaseOrderKind } from "../routes/procurement/purchase-order-store.ts";
import { listOf, textOf } from "../routes/sales/analytics-sources.ts";
import { readMiscSettings } from "../routes/settings/misc-settings.ts";
import type { ReturnRequest } from "../routes/inventory/arrival-return-request.ts";
import { purchaseOrderArrivalLines } from "./po-arrival-lines.ts";

/** A returned line as the reverse arrival keeps it. */
export type StoredReturnLine = {
  productCodeRef: string;
  poLineId?: string;
  quantity: number;
  unit: string | null;
  pricePerUnit: number;
  taxRateInPercentage: number;
  intoGodownId: string;
  intoRoomId: string;
  intoRackId: string;
  remarks?: string;
};

const refuse = (message: string, code = "INVALID_RETURN"): never => {
  throw new ApiError(400, code, message);
};

const returnableStatuses = new Set(["partiallyArrived", "arrived"]);

/** What can still go back to the supplier per product code: the returnable lines the return form is offered, summed by code. */
function returnableByCode(ctx: ServiceContext, order: StoredRecord): Map<string, number> {
  const totals = new Map<string, number>();
  for (const line of purchaseOrderArrivalLines(ctx, order, "reversible").products) {
    totals.set(line.idOfProductCode, (totals.get(line.idOfProductCode) ?? 0) + line.remaining);
  }
  return totals;
}

/**
 * Checks a return against the order (one that has received goods), the day, the places and the
 * user's scopes, what is returnable and the firm's attachment rule; answers the lines to keep.
 */
export function checkReturn(
  ctx: ServiceContext,
  firmId: string,
  user: StoredRecord,
  request: ReturnRequest,
  options: { fileCount: number; now?: number },
): { order: StoredRecord; invoiceDate: number; lines: StoredReturnLine[] } {
  const order = requireOwnRecord(ctx, purchaseOrderKind, firmId, request.linkedPurchaseOrderId, "Purchase order");
  if (!returnableStatuses.has(textOf(order.currentStatus))) {
    throw new ApiError(409, "PO_NOT_RECEIVED", "Only goods of a partially arrived or arrived purchase order can be returned.");
  }
  const invoiceDate = Date.parse(request.invoiceDate);
  // Local midnight of the user's today has passed everywhere; that of tomorrow has not.
  if (invoiceDate > (options.now ?? Date.now())) refuse("The return date cannot be after today.");
  const tree = permissionTreeOf(user);
  const orderLines = listOf(order.products);
  const codeName = (codeId: string) => textOf(ctx.store.get("ProductCode", codeId)?.name) || "A product";
  const lines = request.products.map((line): StoredReturnLine => {
    const matching = orderLines.filter((orderLine) => textOf(orderLine.idOfProductCode) === line.productCodeId);
    if (matching.length === 0) return refuse("A product of the return is not a line of this purchase order.", "PRODUCT_NOT_ON_PO");
    const product = codeName(line.productCodeId);
    const place = { godownId: line.intoGodownId, roomId: line.intoRoomId, rackId: line.intoRackId };
    checkStockPlace(ctx, firmId, place, tree, product);
    const remarks = line.remarks?.trim();
    return {
      productCodeRef: line.productCodeId,
      // A code ordered on one line alone names that line; on several, the line stays open.
      ...(matching.length === 1 ? { poLineId: textOf(matching[0]!._id) } : {}),
      quantity: line.quantity,
      unit: line.unit || textOf(matching[0]!.unit) || null,
      pricePerUnit: line.pricePerUnit,
      taxRateInPercentage: line.taxRateInPercentage,
      intoGodownId: line.intoGodownId,
      intoRoomId: line.intoRoomId,
      intoRackId: line.intoRackId,
      ...(remarks ? { remarks } : {}),
    };
  });
  const returnable = returnableByCode(ctx, order);
  const totals = new Map<string, number>();
  for (const line of lines) totals.set(line.productCodeRef, (totals.get(line.productCodeRef) ?? 0) + line.quantity);
  for (const [code, total] of totals) {
    const limit = Math.max(returnable.get(code) ?? 0, 0);
    if (total > limit) refuse(`${codeName(code)}: total across rows is ${total}, but only ${limit} returnable on this PO.`, "QUANTITY_EXCEEDED");
  }
  if (options.fileCount === 0 && readMiscSettings(ctx.store, firmId).stockArrivalAttachmentRequired === true) {
    refuse("Please attach a file before submitting — your firm requires an attachment for stock arrivals.", "ATTACHMENT_REQUIRED");
  }
  return { order, invoiceDate, lines };
}

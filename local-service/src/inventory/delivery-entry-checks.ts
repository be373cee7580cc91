import { hasPermission, type PartialPermissionTree } from "@vornhal/model/permissions";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { listOf, numberOr, textOf } from "../routes/sales/analytics-sources.ts";
import { orderKind } from "../sales/enquiry-store.ts";
import { readMiscSettings } from "../routes/settings/misc-settings.ts";
import type { EntryRequest } from "../routes/dispatch/delivery-entry-request.ts";
import { checkStockPlace, permissionTreeOf as treeOf } from "./stock-place-check.ts";
import { offeredMakeIds } from "../routes/dispatch/order-line-lookup.ts";
import { deliveredOfLines } from "../routes/dispatch/order-line-delivered.ts";

/**
 * The day a user picks is sent as 12:00 of that day in their own time zone, which lies within
 * 12 hours of the present moment when the day is the user's today, wherever the user is.
 */
const todayToleranceMs = 12 * 60 * 60 * 1000;

const refuse = (message: string, code = "INVALID_DELIVERY"): never => {
  throw new ApiError(400, code, message);
};

/** An entry's line as it is stored. */
export type StoredEntryLine = {
  productId: string;
  idOfProductCode: string;
  makeId: string | null;
  quantity: number;
  fromGodownId: string;
  fromRoomId: string;
  fromRackId: string;
  note?: string;
};

function checkDate(deliveryDate: number, tree: PartialPermissionTree | undefined, now: number): void {
  if (deliveryDate > now + todayToleranceMs) refuse("The delivery date cannot be after today.");
  const backDated = deliveryDate < now - todayToleranceMs;
  if (backDated && !hasPermission(tree, "admin.isAdmin") && !hasPermission(tree, "delivery.allowBackDateDelivery")) {
    throw new ApiError(403, "BACK_DATE_NOT_ALLOWED", "You may only record deliveries for today.");
  }
}

/**
 * Checks a delivery or return entry against the order, the places, the makes, the date and the
 * firm's attachment rule; answers its lines as they are stored.
 */
export function checkEntry(
  ctx: ServiceContext,
  firmId: string,
  user: StoredRecord,
  request: EntryRequest,
  options: { isReturn: boolean; fileCount: number; now?: number },
): { order: StoredRecord; lines: StoredEntryLine[] } {
  const tree = treeOf(user);
  const order = requireOwnRecord(ctx, orderKind, firmId, request.orderId, "Order");
  checkDate(request.deliveryDate, tree, options.now ?? Date.now());
  if (!options.isReturn && (!request.transportName?.trim() || !request.invoiceNumber?.trim())) {
    refuse("Transport name and invoice number are required.");
  }
  const orderLines = new Map(listOf(order.products).map((line) => [textOf(line._id), line]));
  const codeName = (codeId: unknown) => textOf(ctx.store.get("ProductCode", textOf(codeId))?.name) || "A product";
  const lines = request.products.map((line): StoredEntryLine => {
    const orderLine = orderLines.get(line.productId);
    if (!orderLine) return refuse("A product of the entry is not a line of this order.");
    const product = codeName(orderLine.idOfProductCode);
    checkStockPlace(ctx, firmId, { godownId: line.fromGodownId, roomId: line.fromRoomId, rackId: line.fromRackId }, tree, product);
    const makes = offeredMakeIds(ctx, firmId, orderLine);
    if (makes.length > 0 && (line.makeId === undefined || !makes.includes(line.makeId)))
      refuse(`${product}: select a make offered for this product.`);
    if (makes.length === 0 && line.makeId !== undefined) refuse(`${product}: no make is offered for this product.`);
    const note = line.note?.trim();
    return {
      productId: line.productId,
      idOfProductCode: textOf(orderLine.idOfProductCode),
      makeId: line.makeId ?? null,
      quantity: line.quantity,
      fromGodownId: line.fromGodownId,
      fromRoomId: line.fromRoomId,
      fromRackId: line.fromRackId,
      ...(note ? { note } : {}),
    };
  });
  const delivered = deliveredOfLines(ctx, firmId, order);
  const totals = new Map<string, number>();
  for (const line of lines) totals.set(line.productId, (totals.get(line.productId) ?? 0) + line.quantity);
  for (const [lineId, total] of totals) {
    const orderLine = orderLines.get(lineId)!;
    const done = delivered.get(lineId) ?? 0;
    const limit = options.isReturn ? done : numberOr(orderLine.quantity) - done;
    if (total > limit) {
      refuse(
        `${codeName(orderLine.idOfProductCode)}: total across rows is ${total}, but only ${Math.max(limit, 0)} ${options.isReturn ? "can be returned" : "remaining"}.`,
        "QUANTITY_EXCEEDED",
      );
    }
  }
  if (options.fileCount === 0 && readMiscSettings(ctx.store, firmId).deliveryReceiptAttachmentRequired === true) {
    refuse(
      `Please attach a file before submitting — your firm requires an attachment for ${options.isReturn ? "returns" : "delivery receipts"}.`,
      "ATTACHMENT_REQUIRED",
    );
  }
  return { order, lines };
}

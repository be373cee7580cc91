import type { PoFollowUpListQuery } from "@vornhal/model/requests";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { purchaseOrderKind, purchaseOrderMails } from "./purchase-order-store.ts";

type Line = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value : "");
const linesOf = (order: StoredRecord): Line[] =>
  Array.isArray(order.products) ? order.products.filter((line): line is Line => line !== null && typeof line === "object") : [];

/** Sent and still waiting for (some of) its goods: an order a follow-up may chase. */
export const awaitsPoFollowUp = (order: StoredRecord) =>
  isLive(order) && (order.currentStatus === "sent" || order.currentStatus === "partiallyArrived");

function matchesFilters(ctx: ServiceContext, order: StoredRecord, filters: PoFollowUpListQuery["filters"]): boolean {
  if (filters.status !== "all" && order.currentStatus !== filters.status) return false;
  if (filters.supplierId && order.idOfSupplier !== filters.supplierId) return false;
  if (filters.supplierContactPersonId && order.idOfSupplierContactPerson !== filters.supplierContactPersonId) return false;
  const lines = linesOf(order);
  if (filters.productCodeId && !lines.some((line) => line.idOfProductCode === filters.productCodeId)) return false;
  if (filters.productHeadId) {
    const headOf = (line: Line) => line.idOfProductHead ?? ctx.store.peek("ProductCode", text(line.idOfProductCode))?.head;
    if (!lines.some((line) => headOf(line) === filters.productHeadId)) return false;
  }
  return true;
}

const deliveredTimes = (mails: StoredRecord[]) =>
  mails
    .filter((mail) => mail.status === "SUCCESS")
    .map((mail) => Number(mail.sentAt ?? 0))
    .filter((time) => time > 0);

/** One order as the follow-up table reads it, with the times of its delivered mails. */
function followUpItem(ctx: ServiceContext, order: StoredRecord) {
  const followupSendDates = deliveredTimes(purchaseOrderMails(ctx, order, "poFollowup")).sort((a, b) => b - a);
  const lastSent = Math.max(0, ...followupSendDates, ...deliveredTimes(purchaseOrderMails(ctx, order, "po")));
  return {
    _id: order._id,
    poNumber: text(order.poNumber),
    nameOfSupplier: text(order.nameOfSupplier) || text(ctx.store.get("Supplier", text(order.idOfSupplier))?.name),
    nameOfContactPerson: text(order.nameOfSupplierContactPerson),
    products: linesOf(order).map((line) => ({
      _id: line._id,
      nameOfProductCode: text(line.nameOfProductCode) || text(ctx.store.get("ProductCode", text(line.idOfProductCode))?.name),
      quantity: Number(line.quantity ?? 0),
    })),
    currentStatus: order.currentStatus,
    sentAt: order.sentAt ?? null,
    lastEmailSentAt: lastSent > 0 ? lastSent : null,
    followupSendDates,
  };
}

/** One page of the orders awaiting follow-up, the most recently sent first. */
export function poFollowUpPage(ctx: ServiceContext, firmId: string, request: PoFollowUpListQuery) {
  const sentTime = (order: StoredRecord) => Number(order.sentAt ?? 0);
  const matching = [
    ...ctx.store.select(purchaseOrderKind, firmId, (order) => awaitsPoFollowUp(order) && matchesFilters(ctx, order, request.filters)),
  ].sort((a, b) => sentTime(b) - sentTime(a) || a._id.localeCompare(b._id));
  const items = matching.slice(request.skip, request.skip + request.limit).map((order) => followUpItem(ctx, order));
  const nextSkip = request.skip + items.length;
  return { items, nextSkip, hasMore: nextSkip < matching.length };
}

import {
  orderIdBody,
  orderListRequest,
  orderPermanentDeleteRequest,
  orderRestoreRequest,
  orderSoftDeleteRequest,
  orderViewDeletedOneRequest,
  orderViewDeletedRequest,
} from "@vornhal/model/requests";
import { ApiError, notFound } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { copyOf, type StoredRecord } from "../../store/record-store.ts";
import { requireObjectId } from "../records-routes.ts";
import { isDeleted, isLive } from "../deleted-records.ts";
import { codesOfHead, nameReader } from "../sales/analytics-sources.ts";
import { orderKind, orderNoteKind, requireNoOtherLiveOrder } from "../../sales/enquiry-store.ts";
import { pendingArrivalsByCode, stockByCode } from "../../inventory/stock-by-code.ts";
import { filesNamedBy, releaseFiles } from "../../files/file-references.ts";
import { deliveryStateOf } from "../dispatch/order-line-delivered.ts";
import { orderMatches } from "./order-filter.ts";
import { orderRights } from "./order-rights.ts";
import { deletedOrderShape, orderListRow } from "./order-shapes.ts";
import { compareText } from "../../util/compare-text.ts";

const maxPageSize = 100;

const newestFirst = (a: Readonly<StoredRecord>, b: Readonly<StoredRecord>, field: "createdAt" | "deletedAt") =>
  compareText(String(b[field] ?? ""), String(a[field] ?? ""));

function requireOrderOf(ctx: ServiceContext, firmId: string, body: unknown, deleted: boolean): StoredRecord {
  const order = ctx.store.get(orderKind, requireObjectId(parseBody(orderIdBody, body).orderId));
  if (!order || order.firmId !== firmId || isDeleted(order) !== deleted) throw notFound("Order");
  return order;
}

/** The sales orders list, soft deletion with restore and purge, and the orders' delivery entries. */
export function orderListRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: orderListRequest,
      access: orderRights.read,
      handle: ({ body, session }) => {
        const { index, filters } = parseBody(orderListRequest.body, body);
        const headCodes =
          !filters.productCodeId && filters.productHeadId ? new Set(codesOfHead(ctx, session.firmId, filters.productHeadId)) : undefined;
        const deliveryOf = (order: StoredRecord) => deliveryStateOf(ctx, session.firmId, order);
        // Whether an order went out whole is worked out for every order only when the filter asks.
        const isDelivered = (order: StoredRecord) => filters.isDelivered !== undefined && deliveryOf(order).isDelivered;
        const matching = [
          ...ctx.store.select(orderKind, session.firmId, (order) => isLive(order) && orderMatches(order, filters, headCodes, isDelivered(order))),
        ].sort((a, b) => newestFirst(a, b, "createdAt"));
        const names = nameReader(ctx, session.firmId);
        const page = matching.slice(index.start, Math.min(index.end, index.start + maxPageSize));
        const rows = page.map((order) => orderListRow(order, names, deliveryOf(order)));
        const codeIds = rows.flatMap((row) => row.products.map((line) => line.idOfProductCode)).filter((codeId) => codeId !== "");
        return ok(rows, "", {
          total: matching.length,
          stockData: stockByCode(ctx, session.firmId, codeIds),
          pendingArrivalData: pendingArrivalsByCode(ctx, session.firmId, codeIds),
        });
      },
    }),
    signedInRoute({
      request: orderSoftDeleteRequest,
      access: orderRights.softDelete,
      handle: ({ body, session, user }) => {
        const order = requireOrderOf(ctx, session.firmId, body, false);
        if (deliveryStateOf(ctx, session.firmId, order).holdsDeliveredStock) {
          throw new ApiError(409, "HAS_DELIVERIES", "This order has approved stock deliveries. Return all delivered stock before deleting.");
        }
        ctx.store.update(orderKind, order._id, { deleted: true, deletedAt: new Date().toISOString(), deletedBy: user._id });
        return ok(null, "Order deleted");
      },
    }),
    signedInRoute({
      request: orderViewDeletedRequest,
      access: orderRights.viewDeleted,
      handle: ({ body, session }) => {
        const { page, limit } = parseBody(orderViewDeletedRequest.body, body);
        const deleted = [...ctx.store.select(orderKind, session.firmId, isDeleted)].sort((a, b) => newestFirst(a, b, "deletedAt"));
        const names = nameReader(ctx, session.firmId);
        const docs = deleted
          .slice((page - 1) * limit, page * limit)
          .map((order) => deletedOrderShape(copyOf(order), names, deliveryStateOf(ctx, session.firmId, order)));
        return ok({ docs, total: deleted.length, pages: Math.ceil(deleted.length / limit), page, limit });
      },
    }),
    signedInRoute({
      request: orderViewDeletedOneRequest,
      access: orderRights.viewDeleted,
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, true);
        return ok(deletedOrderShape(order, nameReader(ctx, session.firmId), deliveryStateOf(ctx, session.firmId, order)));
      },
    }),
    signedInRoute({
      request: orderRestoreRequest,
      access: orderRights.restore,
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, true);
        requireNoOtherLiveOrder(
          ctx,
          session.firmId,
          order.originalEnquiryId,
          "Another live order of this enquiry exists. Delete it before restoring this one.",
          order._id,
        );
        ctx.store.update(orderKind, order._id, { deleted: false, deletedAt: null, deletedBy: null });
        return ok(null, "Order restored");
      },
    }),
    signedInRoute({
      request: orderPermanentDeleteRequest,
      access: orderRights.purge,
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, true);
        if (deliveryStateOf(ctx, session.firmId, order).holdsDeliveredStock) {
          throw new ApiError(409, "STOCK_NOT_RETURNED", "Return all delivered stock before permanent deletion");
        }
        const notes = ctx.store.list(orderNoteKind, session.firmId, (record) => record.orderId === order._id);
        const files = filesNamedBy(ctx, [order, ...notes]);
        for (const note of notes) ctx.store.remove(orderNoteKind, note._id);
        ctx.store.remove(orderKind, order._id);
        // Its files go with it, unless the enquiry or another record still names them.
        releaseFiles(ctx, files);
        return ok(null, "Order permanently deleted");
      },
    }),
  ];
}

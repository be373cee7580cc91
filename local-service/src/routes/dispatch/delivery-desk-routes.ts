import { deliveryDeletedLogsRequest, deliveryEntryListRequest } from "@vornhal/model/requests";
import { grantsAny, type PermissionPath } from "../../auth/permissions.ts";
import { notPermitted } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { copyOf, type StoredRecord } from "../../store/record-store.ts";
import { permissionsOf } from "../../users/user-records.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { codesOfHead, nameReader } from "../sales/analytics-sources.ts";
import { deliveryEntryKind } from "../orders/delivery-entries.ts";
import { deletedDeliveryLogKind, deletedLogFilter, deletedLogRow } from "./delivery-desk-deleted-logs.ts";
import { entryComparator, entryMatches } from "./delivery-desk-entry-filter.ts";
import { deliveryEntryRow } from "./delivery-desk-entry-row.ts";
import { isDeleted } from "../deleted-records.ts";
import type { EntryListRequest } from "./delivery-desk-entry-filter.ts";
import {
  deletedLogReaders,
  deletedOrderEntryReaders,
  deliveryEntryReaders,
  deliveryHistoryReaders,
  pendingApprovalReaders,
} from "./delivery-desk-rights.ts";

const millisOf = (value: unknown) => (typeof value === "string" ? Date.parse(value) : typeof value === "number" ? value : Number.NaN);
const pageCount = (total: number, limit: number) => Math.ceil(total / limit);

/**
 * Who may read the entries a request asks for, as the pages that ask show them: one order's
 * entries to those who follow its dispatches (and a deleted order's to its viewers); across
 * orders, the pending ones to approvers and the others to history viewers.
 */
function readersOf(ctx: ServiceContext, firmId: string, request: EntryListRequest): readonly PermissionPath[] {
  if (request.orderId) {
    const order = ctx.store.get(orderKind, request.orderId);
    const deleted = order !== undefined && order.firmId === firmId && isDeleted(order);
    return deleted ? [...deliveryEntryReaders, ...deletedOrderEntryReaders] : deliveryEntryReaders;
  }
  return request.status === "pending" ? pendingApprovalReaders : deliveryHistoryReaders;
}

/** The dispatch desk's reads: delivery and return entries under filters, and the deleted entries' audit trail. */
export function deliveryDeskRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: deliveryEntryListRequest,
      access: { kind: "session", permissions: [...deliveryEntryReaders, ...deletedOrderEntryReaders] },
      handle: ({ body, session, user }) => {
        const request = parseBody(deliveryEntryListRequest.body, body);
        if (!grantsAny(permissionsOf(user), readersOf(ctx, session.firmId, request))) throw notPermitted();
        const orders = new Map<string, Readonly<StoredRecord> | undefined>();
        const orderOf = (entry: Readonly<StoredRecord>) => {
          const orderId = String(entry.orderId ?? "");
          if (!orders.has(orderId)) {
            const order = orderId ? ctx.store.peek(orderKind, orderId) : undefined;
            orders.set(orderId, order?.firmId === session.firmId ? order : undefined);
          }
          return orders.get(orderId);
        };
        const headCodes =
          !request.productCodeId && request.productHeadId ? new Set(codesOfHead(ctx, session.firmId, request.productHeadId)) : undefined;
        const entries = [
          ...ctx.store.select(deliveryEntryKind, session.firmId, (entry) => entryMatches(entry, orderOf(entry), request, headCodes)),
        ].sort(entryComparator(orderOf, request));
        const names = nameReader(ctx, session.firmId);
        const docs = entries
          .slice((request.page - 1) * request.limit, request.page * request.limit)
          .map((entry) => deliveryEntryRow(copyOf(entry), orderOf(entry), names));
        return ok({ docs, total: entries.length, pages: pageCount(entries.length, request.limit), page: request.page, limit: request.limit });
      },
    }),
    signedInRoute({
      request: deliveryDeletedLogsRequest,
      access: { kind: "session", permissions: deletedLogReaders },
      handle: ({ body, session }) => {
        const request = parseBody(deliveryDeletedLogsRequest.body, body);
        const logs = ctx.store
          .list(deletedDeliveryLogKind, session.firmId, deletedLogFilter(request))
          .sort((a, b) => (millisOf(b.deletedAt) || 0) - (millisOf(a.deletedAt) || 0));
        const docs = logs.slice((request.page - 1) * request.limit, request.page * request.limit).map(deletedLogRow);
        return ok({ docs, total: logs.length, pages: pageCount(logs.length, request.limit), page: request.page, limit: request.limit });
      },
    }),
  ];
}

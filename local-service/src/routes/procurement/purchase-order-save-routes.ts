import { purchaseOrderAddRequest, purchaseOrderAppendRequest, purchaseOrderCopyRequest, purchaseOrderUpdateRequest } from "@vornhal/model/requests";
import type { PermissionPath } from "@vornhal/model/permissions";
import type { PurchaseOrderSaveBody } from "@vornhal/model/records/purchaseOrderRecords";
import { ApiError, notPermitted } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { grantsAny } from "../../auth/permissions.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { permissionsOf } from "../../users/user-records.ts";
import { parseEnquiryBody as parseSaveBody } from "../../sales/enquiry-form-checks.ts";
import { revisedPoNumber } from "./po-numbers.ts";
import { purchaseOrderCopy } from "./purchase-order-copy.ts";
import { reviseOrder } from "./purchase-order-edit-logs.ts";
import { quotationSourceOf, recordPurchaseOrderGenerated, requireQuotableLines, requireQuotedLines } from "./purchase-order-quotation.ts";
import { checkSaveReferences, invalidPurchaseOrder, poNumberToStore } from "./purchase-order-save-checks.ts";
import { requireLivePurchaseOrder } from "./purchase-order-view-routes.ts";
import { insertDraftOrder, savedOrderFields } from "./purchase-order-writes.ts";

const create: PermissionPath = "procurement.createPurchaseOrder";
const edit: PermissionPath = "procurement.editPurchaseOrder";
const revise: PermissionPath = "procurement.reviseSentPurchaseOrder";
const copy: PermissionPath = "procurement.copyPurchaseOrder";

const conflict = (message: string) => new ApiError(409, "PURCHASE_ORDER_CONFLICT", message);
const holds = (user: StoredRecord, right: PermissionPath) => grantsAny(permissionsOf(user), [right]);
const statusOf = (order: StoredRecord) => String(order.currentStatus);
const numberDataOf = (order: StoredRecord) => (order.poNumberData ?? {}) as Record<string, unknown>;
const revisionOf = (order: StoredRecord) => Number(numberDataOf(order).revision ?? 0) || 0;
const linesOf = (order: StoredRecord) => (Array.isArray(order.products) ? (order.products as StoredRecord[]) : []);

/**
 * Whether an update revises the order: a draft is edited with `editPurchaseOrder`, a sent order
 * revised with `reviseSentPurchaseOrder` (403 without the right); no other status is edited (409).
 */
function requireEditOf(user: StoredRecord, order: StoredRecord): boolean {
  const status = statusOf(order);
  if (status !== "draft" && status !== "sent") throw conflict("Only a draft or a sent purchase order can be edited.");
  if (!holds(user, status === "draft" ? edit : revise)) throw notPermitted();
  return status === "sent";
}

/** A sent order back to draft as its next revision; a number the firm's counter issued moves to that revision too. */
function nextRevision(order: StoredRecord): Record<string, unknown> {
  const revision = revisionOf(order) + 1;
  const poNumber = revisedPoNumber(order.poNumberData, revision);
  return { currentStatus: "draft", poNumberData: { ...numberDataOf(order), revision }, ...(poNumber ? { poNumber } : {}) };
}

/**
 * Stores an edit of an order as its next version: the body's header and lines (checked against
 * the firm's records), the number to keep, the totals over `charges`, and `extra`.
 */
function saveEdit(
  ctx: ServiceContext,
  user: StoredRecord,
  order: StoredRecord,
  request: PurchaseOrderSaveBody,
  charges: unknown,
  extra: Record<string, unknown>,
) {
  const parties = checkSaveReferences(ctx, order.firmId, request);
  const poNumber = poNumberToStore(ctx, order.firmId, request.poNumber, order.poNumber);
  reviseOrder(ctx, order, { ...savedOrderFields(ctx, request, parties, charges, order), poNumber, ...extra }, user._id);
}

/** `purchase-order/add`, `update`, `append-from-rfq` and `copy`. */
export function purchaseOrderSaveRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderAddRequest,
      access: { kind: "session", permissions: [create] },
      handle: ({ body, session, user }) => {
        const request = parseSaveBody(purchaseOrderAddRequest.body, body);
        const source = quotationSourceOf(ctx, session.firmId, request);
        if (source) {
          requireQuotableLines(source, "Vendor has no quotable lines — every line is no-bid or unquoted.");
          if (source.invitation.supplierId !== request.idOfSupplier)
            throw invalidPurchaseOrder("This vendor quotation is not from the chosen supplier.");
          requireQuotedLines(source, request.products);
        }
        const parties = checkSaveReferences(ctx, session.firmId, request);
        const poNumber = poNumberToStore(ctx, session.firmId, request.poNumber);
        const order = insertDraftOrder(ctx, user, savedOrderFields(ctx, request, parties, []), poNumber, source);
        if (source) recordPurchaseOrderGenerated(ctx, source, order._id, user._id);
        return ok({ _id: order._id }, "Purchase order saved successfully");
      },
    }),
    signedInRoute({
      request: purchaseOrderUpdateRequest,
      access: { kind: "session", permissions: [edit, revise] },
      handle: ({ body, session, user }) => {
        const request = parseSaveBody(purchaseOrderUpdateRequest.body, body);
        const order = requireLivePurchaseOrder(ctx, session.firmId, request._id);
        const revising = requireEditOf(user, order);
        // A revised order goes back to draft and is sent again as the next revision of its number.
        saveEdit(ctx, user, order, request, order.additionalCharges, revising ? nextRevision(order) : {});
        return ok(null, "Purchase order updated");
      },
    }),
    signedInRoute({
      request: purchaseOrderAppendRequest,
      access: { kind: "session", permissions: [edit, create] },
      handle: ({ body, session, user }) => {
        const request = parseSaveBody(purchaseOrderAppendRequest.body, body);
        if (!holds(user, edit) || !holds(user, create)) throw notPermitted();
        const draft = requireLivePurchaseOrder(ctx, session.firmId, request._id);
        if (statusOf(draft) !== "draft") throw conflict("This purchase order is no longer a draft — cannot append.");
        const source = quotationSourceOf(ctx, session.firmId, request);
        // The draft keeps its supplier: neither the body nor the quotation may name another.
        const suppliers = source ? [request.idOfSupplier, source.invitation.supplierId] : [request.idOfSupplier];
        if (suppliers.some((supplierId) => supplierId !== draft.idOfSupplier)) {
          throw conflict(
            source ? "This draft belongs to a different supplier than the RFQ — cannot append." : "That draft belongs to a different supplier.",
          );
        }
        if (source) {
          requireQuotableLines(source, "Vendor has no quotable lines to append — every line is no-bid or unquoted.");
          requireQuotedLines(source, request.products, linesOf(draft));
        }
        saveEdit(ctx, user, draft, request, request.additionalCharges, {
          universalNote: request.universalNote,
          ...(source && !draft.vendorInvitationId ? { sourcingEventId: source.event._id, vendorInvitationId: source.invitation._id } : {}),
        });
        if (source) recordPurchaseOrderGenerated(ctx, source, draft._id, user._id);
        return ok(null, "Products appended to purchase order");
      },
    }),
    signedInRoute({
      request: purchaseOrderCopyRequest,
      access: { kind: "session", permissions: [copy] },
      handle: ({ body, session }) => {
        const { _id } = parseBody(purchaseOrderCopyRequest.body, body);
        return ok(purchaseOrderCopy(ctx, requireLivePurchaseOrder(ctx, session.firmId, _id)));
      },
    }),
  ];
}

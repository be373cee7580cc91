import type { cartAddLineBody } from "@vornhal/model/records/sourcingCart";
import type { z } from "zod";
import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnIds, requireOwnRecord } from "../master-records/party-writes.ts";
import { enquiryKind } from "../../sales/enquiry-store.ts";
import { firmDraftEvent, invitationsOfEvent, sourcingEventKind, vendorInvitationKind } from "./sourcing-store.ts";
import { recordOnEvent } from "./sourcing-transitions.ts";

export type AddLineRequest = z.output<typeof cartAddLineBody>;

const badRequest = (message: string) => new ApiError(400, "INVALID_REQUEST", message);

const firstId = (value: unknown): string | undefined => (Array.isArray(value) && typeof value[0] === "string" ? value[0] : undefined);

/** The stored line a request adds, its references checked against the firm's records. */
function checkedLine(ctx: ServiceContext, firmId: string, request: AddLineRequest): Record<string, unknown> {
  requireOwnRecord(ctx, "ProductHead", firmId, request.productHeadId, "Product head");
  const code = requireOwnRecord(ctx, "ProductCode", firmId, request.idOfProductCode, "Product code");
  if (code.head !== request.productHeadId) throw badRequest("The product code does not belong to the chosen product head.");
  const unit = firstId(code.allowedUnit);
  if (!unit) throw badRequest("The product code has no unit.");
  const makes = requireOwnIds(ctx, "Make", firmId, request.makes, "make");
  let sourceEnquiryProductOid: string | null = null;
  if (request.sourceEnquiryId) {
    const enquiry = requireOwnRecord(ctx, enquiryKind, firmId, request.sourceEnquiryId, "Enquiry");
    if (request.sourceEnquiryProductOid) {
      const lines = Array.isArray(enquiry.products) ? (enquiry.products as Array<{ _id?: unknown }>) : [];
      if (!lines.some((line) => line._id === request.sourceEnquiryProductOid)) throw badRequest("The enquiry has no such product line.");
      sourceEnquiryProductOid = request.sourceEnquiryProductOid;
    }
  } else if (request.sourceEnquiryProductOid || request.sourceProductIndex !== undefined) {
    throw badRequest("A source line needs its source enquiry.");
  }
  const hsnCode = request.hsnCode ?? (typeof code.hsnCode === "number" ? code.hsnCode : undefined);
  return {
    sourceEnquiryId: request.sourceEnquiryId ?? null,
    sourceProductIndex: request.sourceProductIndex ?? null,
    sourceEnquiryProductOid,
    idOfProductCode: code._id,
    make: makes,
    unit,
    quantity: request.quantity,
    ...(hsnCode === undefined ? {} : { hsnCode }),
    description: request.description,
  };
}

/** The ticked recipients, each contact checked to be one of its supplier's; a contact ticked twice counts once. */
function checkedRecipients(ctx: ServiceContext, firmId: string, request: AddLineRequest) {
  const seen = new Map<string, { supplierId: string; contactPersonId: string }>();
  for (const { supplierId, supplierContactPersonId } of request.suppliers) {
    requireOwnRecord(ctx, "Supplier", firmId, supplierId, "Supplier");
    const person = requireOwnRecord(ctx, "SupplierContactPerson", firmId, supplierContactPersonId, "Contact person");
    if (person.supplier !== supplierId) throw badRequest("The contact person does not belong to the supplier.");
    seen.set(`${supplierId}:${person._id}`, { supplierId, contactPersonId: person._id });
  }
  return [...seen.values()];
}

/** The firm's open cart, made when it has none. */
function openCart(ctx: ServiceContext, firmId: string, userId: string): StoredRecord {
  const draft = firmDraftEvent(ctx, firmId);
  if (draft) return draft;
  // A cart of free lines names no enquiry, so `sourceEnquiries` may stay empty while it is a draft.
  return ctx.store.insert(sourcingEventKind, {
    firmId,
    notes: "",
    sourceEnquiries: [],
    lineItems: [],
    currentStatus: "draft",
    awards: [],
    commonAttachments: [],
    closingDate: null,
    createdBy: userId,
    currentVersion: 0,
    auditLog: [{ at: Date.now(), by: userId, action: "create", fromStatus: null, toStatus: "draft", meta: {} }],
  });
}

type StoredLine = Record<string, unknown> & { _id: string };

/**
 * Puts a line into the firm's cart with its recipients. The same line of the same enquiry
 * added again replaces the earlier one (quantity, makes, description) rather than doubling it;
 * each ticked contact person has one invitation, lettered in the order it was first added.
 */
export function addLineToCart(ctx: ServiceContext, firmId: string, userId: string, request: AddLineRequest): { eventId: string; lineItemId: string } {
  const line = checkedLine(ctx, firmId, request);
  const recipients = checkedRecipients(ctx, firmId, request);
  const cart = openCart(ctx, firmId, userId);
  const lines = (Array.isArray(cart.lineItems) ? cart.lineItems : []) as StoredLine[];
  const same = line.sourceEnquiryProductOid
    ? lines.findIndex((stored) => stored.sourceEnquiryProductOid === line.sourceEnquiryProductOid && stored.idOfProductCode === line.idOfProductCode)
    : -1;
  const lineItemId = same >= 0 ? lines[same]!._id : newObjectId();
  const nextLines =
    same >= 0 ? lines.map((stored, index) => (index === same ? { ...line, _id: lineItemId } : stored)) : [...lines, { ...line, _id: lineItemId }];
  const sourceEnquiries = Array.isArray(cart.sourceEnquiries) ? (cart.sourceEnquiries as string[]) : [];
  const source = request.sourceEnquiryId;

  const invitations = invitationsOfEvent(ctx, cart);
  for (const { supplierId, contactPersonId } of recipients) {
    const existing = invitations.find((invitation) => invitation.supplierId === supplierId && invitation.supplierContactPersonId === contactPersonId);
    if (existing) {
      const ids = (existing.lineItemIds as string[] | undefined) ?? [];
      if (!ids.includes(lineItemId)) ctx.store.update(vendorInvitationKind, existing._id, { lineItemIds: [...ids, lineItemId], updatedBy: userId });
      continue;
    }
    invitations.push(
      ctx.store.insert(vendorInvitationKind, {
        firmId,
        eventId: cart._id,
        supplierId,
        supplierContactPersonId: contactPersonId,
        lineItemIds: [lineItemId],
        status: "invited",
        letterIndex: invitations.length,
        followUpsSent: 0,
        attachments: [],
        overrideCc: [],
        overrideBcc: [],
        quotation: null,
        quotationHistory: [],
        createdBy: userId,
        currentVersion: 0,
      }),
    );
  }
  recordOnEvent(
    ctx,
    cart,
    { by: userId, action: "matrix-change", fromStatus: "draft", toStatus: "draft" },
    { lineItems: nextLines, sourceEnquiries: source && !sourceEnquiries.includes(source) ? [...sourceEnquiries, source] : sourceEnquiries },
  );
  return { eventId: cart._id, lineItemId };
}

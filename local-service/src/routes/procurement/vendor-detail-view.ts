import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { fileKind, userKind } from "../../users/user-records.ts";
import { eventRfqNumber } from "./event-rfq-number.ts";
import { eventLinesOf } from "./rfq-cart-view.ts";
import { eventStatusOf } from "./sourcing-store.ts";

type Stored = Record<string, unknown>;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);
const timeOrNull = (value: unknown) => (typeof value === "number" ? value : null);

/** The firm's record of that kind, or undefined for a missing id or another firm's. */
function ownRecord(ctx: ServiceContext, kind: string, firmId: string, id: unknown): StoredRecord | undefined {
  if (typeof id !== "string" || !id) return undefined;
  const record = ctx.store.get(kind, id);
  return record?.firmId === firmId ? record : undefined;
}

const nameOf = (ctx: ServiceContext, firmId: string, kind: string, id: unknown) => text(ownRecord(ctx, kind, firmId, id)?.name);

function userName(ctx: ServiceContext, firmId: string, id: unknown): string {
  const user = ownRecord(ctx, userKind, firmId, id);
  if (!user) return "";
  return [text(user.firstName), text(user.lastName)].filter(Boolean).join(" ") || text(user.username);
}

/** A stored file as the pages list it; undefined when it is gone or not the firm's. */
export function fileSummary(ctx: ServiceContext, firmId: string, id: string) {
  const file = ownRecord(ctx, fileKind, firmId, id);
  return file
    ? { _id: file._id, filename: text(file.filename), size: typeof file.size === "number" ? file.size : null, mimeType: text(file.mimeType) }
    : undefined;
}

/** The files of a quotation, current or earlier, that the invitation may hand out. */
export function quotationFileIds(invitation: StoredRecord): string[] {
  const quotations = [invitation.quotation, ...(Array.isArray(invitation.quotationHistory) ? invitation.quotationHistory : [])];
  return quotations.flatMap((quotation) => ids((quotation as Stored | null | undefined)?.attachments));
}

function quotationView(ctx: ServiceContext, firmId: string, quotation: unknown) {
  if (!quotation || typeof quotation !== "object") return null;
  const stored = quotation as Stored;
  return {
    ...stored,
    submittedByName: userName(ctx, firmId, stored.submittedBy) || null,
    attachmentFiles: ids(stored.attachments).flatMap((id) => fileSummary(ctx, firmId, id) ?? []),
  };
}

const isDraftOf = (invitation: StoredRecord) => (draft: StoredRecord) => draft.vendorInvitationId === invitation._id;

/** One vendor of a placed RFQ as its page reads it: the event, the invitation, the parties and the quoted lines. */
export function vendorDetailOf(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord) {
  const firmId = event.firmId;
  const supplier = ownRecord(ctx, "Supplier", firmId, invitation.supplierId);
  const contact = ownRecord(ctx, "SupplierContactPerson", firmId, invitation.supplierContactPersonId);
  const quotation = invitation.quotation as { lines?: Stored[] } | null | undefined;
  const quotedLine = (lineId: string) => quotation?.lines?.find((line) => line.lineItemId === lineId) ?? null;
  const wanted = ids(invitation.lineItemIds);
  const address = (supplier?.address ?? {}) as Stored;

  return {
    event: {
      _id: event._id,
      currentStatus: eventStatusOf(event),
      rfqNoFormatted: eventRfqNumber(ctx, event),
      releasedAt: timeOrNull(event.releasedAt),
      closingDate: timeOrNull(event.closingDate),
      createdByName: userName(ctx, firmId, event.createdBy) || null,
      createdAt: timeOrNull(event.createdAt),
      notes: text(event.notes),
      hasBeenReopened: event.hasBeenReopened === true,
    },
    invitation: {
      _id: invitation._id,
      status: text(invitation.status) || "invited",
      lineItemIds: wanted,
      rfqNoString: text(invitation.rfqNoString) || null,
      followUpsSent: Number(invitation.followUpsSent ?? 0),
      lastEmailSentAt: timeOrNull(invitation.lastEmailSentAt),
      hasBeenReopened: invitation.hasBeenReopened === true,
      quotation: quotationView(ctx, firmId, invitation.quotation),
      quotationHistory: (Array.isArray(invitation.quotationHistory) ? invitation.quotationHistory : []).map((entry) =>
        quotationView(ctx, firmId, entry),
      ),
    },
    supplier: supplier
      ? {
          _id: supplier._id,
          name: text(supplier.name),
          gstNumber: text(supplier.gstNumber),
          address: Object.fromEntries(["plotNo", "street", "city", "state", "country", "postalCode"].map((part) => [part, text(address[part])])),
        }
      : null,
    contactPerson: contact
      ? {
          _id: contact._id,
          displayName: [text(contact.salutation), text(contact.name)].filter(Boolean).join(" "),
          salutation: text(contact.salutation),
          name: text(contact.name),
          email: text(contact.email),
          phoneNumber: text(contact.phoneNumber),
          post: text(contact.post),
        }
      : null,
    lineItems: eventLinesOf(event)
      .filter((line) => wanted.includes(line._id))
      .map((line) => {
        const code = ownRecord(ctx, "ProductCode", firmId, line.idOfProductCode);
        return {
          _id: line._id,
          productCodeName: text(code?.name),
          productCodeId: text(line.idOfProductCode),
          productHeadId: text(code?.head) || null,
          unitId: text(line.unit),
          unitName: nameOf(ctx, firmId, "ProductUnit", line.unit),
          makes: ids(line.make).map((id) => ({ _id: id, name: nameOf(ctx, firmId, "Make", id) })),
          quantity: Number(line.quantity ?? 0),
          hsnCode: line.hsnCode ?? null,
          description: text(line.description),
          sourceEnquiryId: text(line.sourceEnquiryId) || null,
          sourceEnquiryProductOid: text(line.sourceEnquiryProductOid) || null,
          quoted: quotedLine(line._id),
        };
      }),
    hasDraft: ctx.store.findAll("SupplierQuotationDraft", isDraftOf(invitation)).length > 0,
  };
}

import { supplierComparisonRequest, type RequestBody } from "@vornhal/model/requests";
import { grantsAny } from "../../auth/permissions.ts";
import { notPermitted } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { listOf, nameReader, numberOr, objectOf, sourcingEventKind, textOf, vendorInvitationKind, type Names } from "./analytics-sources.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";

type ComparisonRequest = RequestBody<typeof supplierComparisonRequest>;

/**
 * The enquiry edit page asks about one line and names its product code; the enquiry and order views ask about one line
 * or, with a null line, every line sent for quotation. The enquiry view offers that to cart users and the order view to
 * readers of placed enquiries, so either right answers it.
 */
const isEditPageRequest = (request: ComparisonRequest) => request.idOfProductCode !== undefined;

function requireComparisonRight(user: StoredRecord, request: ComparisonRequest) {
  const rights = isEditPageRequest(request)
    ? (["enquiry.edit"] as const)
    : (["procurement.viewCart", "procurement.viewAlreadyPlacedEnquiries"] as const);
  if (!grantsAny(user.permissions, rights)) throw notPermitted();
}

const roundedTo2 = (value: number) => Math.round(value * 100) / 100;

/** One supplier's standing on the line: its quotation line, or why there is none; the total is for the quoted quantity. */
function supplierEntry(names: Names, invitation: StoredRecord, lineItemId: string, quantity: number) {
  const quotation = objectOf(invitation.quotation);
  const line = listOf(quotation.lines).find((candidate) => candidate.lineItemId === lineItemId);
  const contact = names.record("SupplierContactPerson", invitation.supplierContactPersonId);
  const noBid = invitation.status === "no-bid" || line?.isNoBid === true;
  const quoted = !noBid && line !== undefined;
  const rate = quoted ? numberOr(line.rate) : null;
  const tax = quoted ? numberOr(line.taxRatePercent) : null;
  const discount = quoted ? numberOr(line.discountPercent) : null;
  return {
    invitationId: invitation._id,
    eventId: textOf(invitation.eventId),
    supplierName: names.supplier(invitation.supplierId),
    contactPersonName: [textOf(contact?.salutation), textOf(contact?.name)].filter(Boolean).join(" "),
    contactPersonEmail: textOf(contact?.email),
    status: noBid ? "no-bid" : quoted ? "quoted" : "pending",
    rate,
    taxRatePercent: tax,
    discountPercent: discount,
    totalInclTax: rate !== null ? roundedTo2(rate * (1 - (discount ?? 0) / 100) * (1 + (tax ?? 0) / 100) * quantity) : null,
    makeOffered: quoted ? names.make(line.makeOffered) : "",
    deliveryDays: quoted ? (line.deliveryDays ?? quotation.deliveryDays ?? null) : null,
    dateOfOffer: quoted ? (quotation.dateOfOffer ?? null) : null,
    submittedAt: quoted ? (quotation.submittedAt ?? null) : null,
    submittedVia: quoted ? textOf(quotation.submittedVia) : "",
    submittedByName: quoted ? names.user(quotation.submittedBy) : "",
    validityDays: quoted ? (quotation.validityDays ?? null) : null,
    currency: quoted ? textOf(quotation.currency) || "INR" : "INR",
    paymentTerms: quoted ? textOf(quotation.paymentTerms) : "",
    remarks: quoted ? textOf(line.remarks) : "",
    quotationNotes: quoted ? textOf(quotation.notes) : "",
  };
}

/**
 * Whether the supplier was asked and is still in the running: the cart's vendors were never mailed, nor were vendors
 * the release skipped, and a closed vendor that never quoted has nothing to compare.
 */
const isComparedInvitation = (invitation: StoredRecord) => {
  if (!isLive(invitation)) return false;
  if (invitation.status === "cancelled") return invitation.quotation != null;
  return invitation.status !== "invited" || typeof invitation.dispatchQueueId === "string";
};

/** Each compared enquiry line with the suppliers invited to quote it, across the sourcing events sent to suppliers. */
function comparedLines(ctx: ServiceContext, firmId: string, enquiry: StoredRecord, lineId: string | null) {
  const names = nameReader(ctx, firmId);
  const items = ctx.store
    .list(sourcingEventKind, firmId, (event) => isLive(event) && (event.currentStatus ?? "draft") !== "draft")
    .flatMap((event) => listOf(event.lineItems).map((item) => ({ event, item })))
    .filter(({ item }) => item.sourceEnquiryId === enquiry._id);
  const suppliersOf = (enquiryLineId: string) =>
    items
      .filter(({ item }) => item.sourceEnquiryProductOid === enquiryLineId)
      .flatMap(({ event, item }) =>
        ctx.store
          .list(
            vendorInvitationKind,
            firmId,
            (invitation) =>
              isComparedInvitation(invitation) && invitation.eventId === event._id && listOf(invitation.lineItemIds).includes(item._id as never),
          )
          .map((invitation) => supplierEntry(names, invitation, textOf(item._id), numberOr(item.quantity))),
      );
  const lines = listOf(enquiry.products).filter((line) =>
    lineId === null ? items.some(({ item }) => item.sourceEnquiryProductOid === line._id) : line._id === lineId,
  );
  return lines.map((line) => {
    const codeId = textOf(line.idOfProductCode);
    const head = names.record("ProductCode", codeId)?.head;
    return {
      productCodeName: names.code(codeId),
      productHeadName: textOf(names.record("ProductHead", head)?.name),
      quantity: numberOr(line.quantity),
      unitName: names.unit(line.unit),
      sourceEnquiryProductOid: textOf(line._id),
      productCodeId: codeId,
      suppliers: suppliersOf(textOf(line._id)),
    };
  });
}

/** The suppliers' quotations for one line of an enquiry, or for all its quoted lines. */
export function supplierComparisonRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: supplierComparisonRequest,
      access: { kind: "session", permissions: ["enquiry.edit", "procurement.viewCart", "procurement.viewAlreadyPlacedEnquiries"] },
      handle: ({ body, session, user }) => {
        const request = parseBody(supplierComparisonRequest.body, body);
        requireComparisonRight(user, request);
        const enquiry = requireEnquiryOf(ctx, session.firmId, { enquiryId: request.sourceEnquiryId }, "enquiryId");
        return ok({ products: comparedLines(ctx, session.firmId, enquiry, request.sourceEnquiryProductOid ?? null) });
      },
    }),
  ];
}

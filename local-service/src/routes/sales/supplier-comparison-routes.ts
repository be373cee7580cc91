import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { listOf, nameReader, numberOr, objectOf, sourcingEventKind, textOf, vendorInvitationKind, type Names } from "./analytics-sources.ts";
import { requireEnquiryOf } from "./enquiry-store.ts";

const comparisonRequest = z.object({
  sourceEnquiryId: z.string({ error: "sourceEnquiryId is required" }),
  sourceEnquiryProductOid: z.string({ error: "sourceEnquiryProductOid is required" }),
  idOfProductCode: z.string().optional(),
});

const roundedTo2 = (value: number) => Math.round(value * 100) / 100;

/** One supplier's standing on the line: its quotation line, or why there is none. */
function supplierEntry(names: Names, invitation: StoredRecord, lineItemId: string) {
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
    totalInclTax: rate !== null ? roundedTo2(rate * (1 - (discount ?? 0) / 100) * (1 + (tax ?? 0) / 100)) : null,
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

/** The suppliers' quotations for one line of an enquiry, across the sourcing events that carried it. */
export function supplierComparisonRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/procurement/enquiry-thread/supplier-comparison",
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session }) => {
        const request = parseBody(comparisonRequest, body);
        const enquiry = requireEnquiryOf(ctx, session.firmId, { enquiryId: request.sourceEnquiryId }, "enquiryId");
        const enquiryLine = listOf(enquiry.products).find((line) => line._id === request.sourceEnquiryProductOid);
        if (!enquiryLine) return ok({ products: [] });
        const names = nameReader(ctx, session.firmId);
        const items = ctx.store
          .list(sourcingEventKind, session.firmId, isLive)
          .flatMap((event) => listOf(event.lineItems).map((item) => ({ event, item })))
          .filter(({ item }) => item.sourceEnquiryId === enquiry._id && item.sourceEnquiryProductOid === request.sourceEnquiryProductOid);
        const suppliers = items.flatMap(({ event, item }) =>
          ctx.store
            .list(vendorInvitationKind, session.firmId, (invitation) => isLive(invitation) && invitation.eventId === event._id && listOf(invitation.lineItemIds).includes(item._id as never))
            .map((invitation) => supplierEntry(names, invitation, textOf(item._id))),
        );
        const codeId = textOf(enquiryLine.idOfProductCode);
        const head = names.record("ProductCode", codeId)?.head;
        return ok({
          products: [
            {
              productCodeName: names.code(codeId),
              productHeadName: textOf(names.record("ProductHead", head)?.name),
              quantity: numberOr(enquiryLine.quantity),
              unitName: names.unit(enquiryLine.unit),
              suppliers,
            },
          ],
        });
      },
    }),
  ];
}

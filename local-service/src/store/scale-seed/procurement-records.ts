import { arrivalLineOf } from "../../inventory/arrival-line.ts";
import { defaultPoNumberFormat, defaultRfqNumberFormat, formatPoNumber, formatRfqNumber } from "@vornhal/model/numbering";
import type { GeneratedSupplier, MasterRecords } from "./master-records.ts";
import { idRanges, isoOf, scaleDays, scaleId, type ScaleContext } from "./scale-context.ts";
import type { GeneratedEnquiry } from "./sales-records.ts";
import type { GeneratedMovement } from "./stock-records.ts";

const minute = 60_000;
const day = 86_400_000;

const eventStates = [
  ["released", 0.3],
  ["quoted", 0.35],
  ["awarded", 0.15],
  ["closed", 0.2],
] as const;
const orderStates = [
  ["draft", 0.08],
  ["sent", 0.2],
  ["partiallyArrived", 0.1],
  ["arrived", 0.55],
  ["cancelled", 0.07],
] as const;

/** `size` states in a random order, each with its share (the first takes what rounding leaves). */
function statesOf<State extends string>(ctx: ScaleContext, shares: ReadonlyArray<readonly [State, number]>, size: number): State[] {
  const counts = shares.map(([, share]) => Math.floor(size * share));
  counts[0] = size - counts.slice(1).reduce((sum, count) => sum + count, 0);
  return ctx.random.shuffled(shares.flatMap(([state], index) => Array.from({ length: counts[index]! }, () => state)));
}

const contactName = (supplier: GeneratedSupplier) => supplier.contacts[0]!.name;

/**
 * Requests for quotation made from open enquiries, released in date order under the RFQ numbers
 * after `lastRfqBase`, each to two to four suppliers, with the quotations of those who answered.
 */
export function generateRfqs(ctx: ScaleContext, masters: MasterRecords, enquiries: readonly GeneratedEnquiry[], size: number, lastRfqBase: number) {
  const sources = enquiries.filter((enquiry) => enquiry.status !== "regret");
  const states = statesOf(ctx, eventStates, size);
  const picked = states.map(() => ctx.random.pick(sources)).sort((a, b) => a.date - b.date);
  let lineNumber = 0;
  let invitationNumber = 0;
  states.forEach((status, index) => {
    const _id = scaleId(idRanges.event, index + 1);
    const base = lastRfqBase + index + 1;
    const enquiry = picked[index]!;
    const createdAt = ctx.later(enquiry.date, 0, 2);
    const releasedAt = createdAt + ctx.random.int(30, 240) * minute;
    const lineItems = enquiry.lines.map((line, lineIndex) => ({
      _id: scaleId(idRanges.eventLine, ++lineNumber),
      sourceEnquiryId: enquiry._id,
      sourceProductIndex: lineIndex,
      sourceEnquiryProductOid: line._id,
      idOfProductCode: line.idOfProductCode,
      make: line.make,
      unit: line.unit,
      quantity: line.quantity,
      hsnCode: line.hsnCode,
      description: "",
    }));
    const suppliers = ctx.random.sample(masters.suppliers, ctx.random.int(2, 4));
    const answered = status === "released" ? 0 : ctx.random.int(1, suppliers.length);
    const invitationIds: string[] = [];
    suppliers.forEach((supplier, letterIndex) => {
      const invitationId = scaleId(idRanges.invitation, ++invitationNumber);
      invitationIds.push(invitationId);
      const quoted = letterIndex < answered;
      const submittedAt = ctx.later(releasedAt, 1, 6);
      const invitationStatus = quoted ? "quoted" : status === "released" || ctx.random.chance(0.5) ? "emailed" : "no-bid";
      ctx.add("VendorInvitation", {
        _id: invitationId,
        eventId: _id,
        supplierId: supplier._id,
        supplierContactPersonId: supplier.contacts[0]!._id,
        lineItemIds: lineItems.map((item) => item._id),
        status: status === "closed" && invitationStatus === "emailed" ? "cancelled" : invitationStatus,
        letterIndex,
        rfqNoString: formatRfqNumber(defaultRfqNumberFormat, base, letterIndex, ctx.dayOf(releasedAt)),
        attachments: [],
        overrideCc: [],
        overrideBcc: [],
        followUpsSent: 0,
        lastEmailSentAt: releasedAt + (letterIndex + 1) * minute,
        quotation: quoted
          ? {
              submittedAt,
              submittedVia: "staff",
              submittedBy: ctx.user(),
              currency: "INR",
              paymentTerms: "30 days credit",
              deliveryDays: ctx.random.int(3, 30),
              validityDays: 15,
              quotationNo: `Q/${base}/${letterIndex + 1}`,
              dateOfOffer: submittedAt - day,
              notes: "",
              attachments: [],
              lines: lineItems.map((item, lineIndex) => ({
                lineItemId: item._id,
                rate: Math.round(Number(enquiry.lines[lineIndex]!.pricePerUnit) * (0.7 + ctx.random.next() * 0.25) * 100) / 100,
                taxRatePercent: Number(enquiry.lines[lineIndex]!.taxRateInPercentage),
                discountPercent: 0,
                deliveryDays: ctx.random.int(3, 30),
                makeOffered: item.make[0] ?? null,
                remarks: "",
                isNoBid: false,
              })),
            }
          : null,
        quotationHistory: [],
        createdBy: ctx.adminId,
        currentVersion: 2,
        createdAt: isoOf(createdAt),
        updatedAt: isoOf(quoted ? submittedAt : releasedAt),
      });
    });
    const decidedAt = ctx.later(releasedAt, 7, 20);
    const awards =
      status === "awarded"
        ? lineItems.map((item) => ({
            lineItemId: item._id,
            vendorInvitationId: invitationIds[0]!,
            quotationLineId: item._id,
            awardedQty: item.quantity,
            awardedRate: Number(enquiry.lines.find((line) => line._id === item.sourceEnquiryProductOid)?.pricePerUnit ?? 0),
            awardedBy: ctx.adminId,
            awardedAt: decidedAt,
          }))
        : [];
    ctx.add("SourcingEvent", {
      _id,
      eventNo: `EV-${String(base).padStart(4, "0")}`,
      rfqNo: { base },
      notes: "",
      sourceEnquiries: [enquiry._id],
      lineItems,
      currentStatus: status,
      awards,
      commonAttachments: [],
      closingDate: releasedAt + 7 * day,
      createdBy: ctx.adminId,
      releasedAt,
      releasedBy: ctx.adminId,
      ...(status === "closed" ? { closedAt: decidedAt, closedBy: ctx.adminId, closeReason: "No further need." } : {}),
      currentVersion: 2,
      auditLog: [{ at: releasedAt, by: ctx.adminId, action: "release", fromStatus: "draft", toStatus: "released", meta: {} }],
      createdAt: isoOf(createdAt),
      updatedAt: isoOf(status === "released" ? releasedAt : decidedAt),
    });
  });
  return { lastRfqBase: lastRfqBase + size };
}

/**
 * Purchase orders to the suppliers in every status, numbered in date order from `lastPoBase` when
 * first sent, each sent one with its delivered order mail; arrived and partly arrived orders carry
 * their approved arrivals into the codes' racks.
 */
export function generatePurchaseOrders(ctx: ScaleContext, masters: MasterRecords, size: number, lastPoBase: number) {
  const states = statesOf(ctx, orderStates, size);
  const days = states.map(() => ctx.random.int(0, scaleDays - 30)).sort((a, b) => a - b);
  const movements: GeneratedMovement[] = [];
  let base = lastPoBase;
  let lineNumber = 0;
  let arrivalLineNumber = 0;
  states.forEach((status, index) => {
    const _id = scaleId(idRanges.purchaseOrder, index + 1);
    const supplier = ctx.random.pick(masters.suppliers);
    const contact = supplier.contacts[0]!;
    const createdAt = ctx.timeOnDay(days[index]!);
    const sentAt = status === "draft" ? null : ctx.later(createdAt, 0, 2);
    const lines = ctx.random.sample(supplier.codes, ctx.random.int(1, 4)).map((code) => ({
      _id: scaleId(idRanges.purchaseOrderLine, ++lineNumber),
      idOfProductHead: code.headId,
      nameOfProductHead: code.headName,
      idOfProductCode: code._id,
      nameOfProductCode: code.name,
      make: code.makes.slice(0, 1),
      unit: code.unit,
      quantity: ctx.random.int(1, 40) * 10,
      pricePerUnit: Math.round(code.price * (0.7 + ctx.random.next() * 0.2) * 100) / 100,
      hsnCode: code.hsnCode,
      discountInPercentage: 0,
      taxRateInPercentage: code.taxRate,
      description: "",
      sourceEnquiryId: null,
      sourceEnquiryProductOid: null,
      code,
    }));
    let numbering: { poNumber: string; poNumberData: Record<string, unknown> } = { poNumber: "", poNumberData: { revision: 0 } };
    if (sentAt !== null) {
      base += 1;
      numbering = {
        poNumber: formatPoNumber(defaultPoNumberFormat, base, 1, ctx.dayOf(sentAt)),
        poNumberData: { revision: 1, base, format: defaultPoNumberFormat, issuedAt: sentAt },
      };
    }
    ctx.add("PurchaseOrder", {
      _id,
      idOfSupplier: supplier._id,
      nameOfSupplier: supplier.name,
      supplierDetails: supplier.details,
      idOfSupplierContactPerson: contact._id,
      nameOfSupplierContactPerson: contactName(supplier),
      supplierCpDetails: { email: contact.email, phoneNumber: contact.phoneNumber, post: contact.post },
      dateOfPo: sentAt ?? createdAt,
      ...numbering,
      supplierQuotationNo: "",
      offerDate: null,
      products: lines.map(({ code: _code, ...line }) => line),
      additionalCharges: [],
      universalNote: "",
      currentStatus: status,
      currentVersion: 1,
      attachments: [],
      sentAt,
      nameOfCreatedBy: "Firm Administrator",
      createdBy: ctx.adminId,
      createdAt: isoOf(createdAt),
      updatedAt: isoOf(sentAt ?? createdAt),
    });
    if (sentAt === null) return;
    ctx.add("PurchaseOrderQueue", {
      _id: scaleId(idRanges.purchaseOrderMail, index + 1),
      purchaseOrderId: _id,
      pdfFileId: null,
      attachments: [],
      emailAccountId: null,
      to: [contact.email],
      cc: [],
      bcc: [],
      subject: `Purchase Order ${numbering.poNumber}`,
      body: `<p>Please find attached our purchase order ${numbering.poNumber}.</p>`,
      queuedBy: ctx.adminId,
      queuedAt: sentAt - minute,
      approvedBy: ctx.adminId,
      approvedAt: sentAt - minute,
      status: "SUCCESS",
      currentAttempt: 1,
      lastError: null,
      sentAt,
      messageId: `<${_id}.po@vornhal.invalid>`,
      sendType: "po",
      messageIdHeader: `<${_id}.po@vornhal.invalid>`,
      gmailThreadId: null,
      parentQueueId: null,
      poNoString: numbering.poNumber,
      createdAt: isoOf(sentAt - minute),
      updatedAt: isoOf(sentAt),
    });
    if (status !== "arrived" && status !== "partiallyArrived") return;
    const received =
      status === "arrived"
        ? lines.map((line) => ({ line, quantity: line.quantity }))
        : [{ line: lines[0]!, quantity: Math.max(1, Math.floor(lines[0]!.quantity / 2)) }];
    const arrivedAt = ctx.later(sentAt, 3, 20);
    const arrivalId = scaleId(idRanges.arrival, ctx.countOf("StockArrival") + 1);
    const products = received.map(({ line, quantity }) => {
      const place = ctx.random.pick(line.code.racks);
      return {
        _id: scaleId(idRanges.arrivalLine, ++arrivalLineNumber),
        ...arrivalLineOf(line, quantity, { intoGodownId: place.godownId, intoRoomId: place.roomId, intoRackId: place.rackId }),
      };
    });
    ctx.add("StockArrival", {
      _id: arrivalId,
      status: "approved",
      isReverseEntry: false,
      linkedPurchaseOrderId: _id,
      supplierRef: supplier._id,
      supplierContactPersonId: contact._id,
      invoiceNo: `INV-${numbering.poNumber}`,
      invoiceDate: arrivedAt,
      generatedBy: ctx.user(),
      approvedBy: ctx.adminId,
      approvedAt: arrivedAt,
      products,
      createdAt: isoOf(arrivedAt),
      updatedAt: isoOf(arrivedAt),
    });
    for (const line of products) {
      movements.push({
        productCodeId: line.productCodeRef,
        makeId: line.make,
        godownId: line.intoGodownId,
        roomId: line.intoRoomId,
        rackId: line.intoRackId,
        quantity: line.quantity,
        source: { kind: "StockArrival", id: arrivalId },
        time: arrivedAt,
      });
    }
  });
  return { movements, lastPoBase: base };
}

import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import { defaultDocumentNumberFormat, formatDocumentNumber } from "@vornhal/model/numbering";
import type { GeneratedCode, GeneratedParty, MasterRecords } from "./master-records.ts";
import { idRanges, isoOf, scaleDays, scaleEnd, scaleId, type ScaleContext } from "./scale-context.ts";
import type { GeneratedMovement } from "./stock-records.ts";

export interface SalesSizes {
  readonly enquiries: number;
  readonly orders: number;
}

/** The share of enquiries in each state; every state is present. */
const enquiryStates = [
  ["pending", 0.2],
  ["submitted", 0.25],
  ["regret", 0.1],
  ["lost", 0.1],
  ["poArrived", 0.35],
] as const;
const modes = ["Mail", "Mail", "Whatsapp", "Verbal", "Phone"];
const lineNotes = [
  "",
  "",
  "<p>As per the drawing sent.</p>",
  "<p>ISI marked, test certificate required.</p>",
  "<p>Urgent, part delivery accepted.</p>",
];
const hour = 3_600_000;

type Line = Record<string, unknown> & { _id: string; idOfProductCode: string; quantity: number; make: string[] };
export interface GeneratedEnquiry {
  readonly _id: string;
  readonly date: number;
  readonly status: string;
  readonly customer: GeneratedParty;
  readonly lines: readonly Line[];
  readonly record: Record<string, unknown>;
}

const money = (value: number) => Math.round(value * 100) / 100;

function linesFor(ctx: ScaleContext, codes: readonly GeneratedCode[], range: number, next: () => number): Line[] {
  return Array.from({ length: ctx.random.int(1, 4) }, () => {
    const code = ctx.random.pick(codes);
    return {
      _id: scaleId(range, next()),
      idOfProductCode: code._id,
      quantity: ctx.random.int(1, 60) * 5,
      pricePerUnit: money(code.price * (0.9 + ctx.random.next() * 0.2)),
      hsnCode: code.hsnCode,
      unit: code.unit,
      discountInPercentage: ctx.random.pick([0, 0, 0, 2, 5, 10]),
      taxRateInPercentage: code.taxRate,
      description: ctx.random.pick(lineNotes),
      make: ctx.random.chance(0.7) ? [ctx.random.pick(code.makes)] : [],
    };
  });
}

const poPrefixOf = (name: string) =>
  name
    .split(" ")
    .map((word) => word[0])
    .join("")
    .replace(/[^A-Z]/g, "")
    .slice(0, 4);

/**
 * Enquiries spread over the generated years in every state, numbered in date order; those that
 * were offered carry the next quotation numbers after `lastQuotationBase`.
 */
export function generateEnquiries(
  ctx: ScaleContext,
  masters: MasterRecords,
  size: number,
  lastQuotationBase: number,
  folderIds: readonly string[],
): { enquiries: GeneratedEnquiry[]; lastQuotationBase: number } {
  const states = ctx.random.shuffled(
    enquiryStates.flatMap(([state, share], index) =>
      Array.from(
        { length: index === 0 ? size - enquiryStates.slice(1).reduce((sum, [, s]) => sum + Math.floor(size * s), 0) : Math.floor(size * share) },
        () => state,
      ),
    ),
  );
  const days = states.map(() => ctx.random.int(0, scaleDays - 60)).sort((a, b) => a - b);
  let lineNumber = 0;
  let quotationBase = lastQuotationBase;
  const enquiries = states.map((status, index) => {
    const _id = scaleId(idRanges.enquiry, index + 1);
    const customer = ctx.random.pick(masters.customers);
    const contact = ctx.random.pick(customer.contacts);
    const date = ctx.timeOnDay(days[index]!);
    const lines = linesFor(ctx, masters.codes, idRanges.enquiryLine, () => ++lineNumber);
    const record: Record<string, unknown> = {
      _id,
      idOfCustomer: customer._id,
      idOfContactPerson: contact._id,
      products: lines,
      createdBy: ctx.user(),
      modeOfEnquiry: ctx.random.pick(modes),
      dateOfEnquiry: date,
      currentStatus: status,
      enquiryNo: `SE-${String(index + 1).padStart(5, "0")}`,
      currentVersion: 1,
      additionalCharges: [],
      attachments: [],
      isQueued: false,
      createdAt: isoOf(date),
      updatedAt: isoOf(date),
    };
    if (folderIds.length > 0 && ctx.random.chance(0.03)) record.idOfEnquiryFolder = ctx.random.pick(folderIds);
    if (status !== "pending" && status !== "regret") {
      const offerDate = ctx.later(date, 1, 5);
      quotationBase += 1;
      record.quotationNo = {
        base: quotationBase,
        revision: 0,
        text: formatDocumentNumber(defaultDocumentNumberFormat, quotationBase, 0, ctx.dayOf(offerDate)),
      };
      record.offerlogs = [{ offerSendDate: offerDate, by: ctx.user() }];
      record.updatedAt = isoOf(offerDate);
      if (status === "poArrived") {
        const poDate = ctx.later(offerDate, 3, 20);
        record.po = {
          hasPoArrived: true,
          poNumber: `${poPrefixOf(customer.name)}/PO/${ctx.dayOf(poDate).year}/${ctx.random.int(100, 9999)}`,
          poDate,
          poDocuments: [],
          poUploadedBy: ctx.user(),
          poUpdatedAt: poDate + hour,
        };
        record.updatedAt = isoOf(poDate + hour);
      }
    }
    ctx.add("Enquiry", record);
    return { _id, date, status, customer, lines, record };
  });
  return { enquiries, lastQuotationBase: quotationBase };
}

interface OrderPlan {
  readonly _id: string;
  readonly createdAt: number;
  readonly lines: ReadonlyArray<Line & { code: GeneratedCode }>;
}

/**
 * Sales orders: one for each enquiry whose purchase order arrived (as converting makes it), then
 * orders kept without an enquiry up to the size; a few deleted, the others with their deliveries.
 */
export function generateOrders(ctx: ScaleContext, masters: MasterRecords, enquiries: readonly GeneratedEnquiry[], size: number): GeneratedMovement[] {
  const codeOf = new Map(masters.codes.map((code) => [code._id, code]));
  let lineNumber = 0;
  const plans: OrderPlan[] = [];
  const converted = enquiries.filter((enquiry) => enquiry.status === "poArrived").slice(0, size);
  for (const enquiry of converted) {
    const source = enquiry.record;
    const po = source.po as { poUpdatedAt: number };
    const createdAt = ctx.later(po.poUpdatedAt, 0, 1);
    const lines = enquiry.lines.map((line) => ({
      ...line,
      _id: scaleId(idRanges.orderLine, ++lineNumber),
      pricePerUnit: money(netUnitPrice({ pricePerUnit: line.pricePerUnit as number, discountInPercentage: line.discountInPercentage as number })),
      discountInPercentage: 0,
      sourceEnquiryProductOid: line._id,
    }));
    plans.push({
      _id: scaleId(idRanges.order, plans.length + 1),
      createdAt,
      lines: lines.map((line) => ({ ...line, code: codeOf.get(line.idOfProductCode)! })),
    });
    addOrder(ctx, plans.at(-1)!, {
      enquiryId: enquiry._id,
      originalEnquiryId: enquiry._id,
      enquiryNo: source.enquiryNo,
      dateOfEnquiry: source.dateOfEnquiry,
      idOfCustomer: source.idOfCustomer,
      idOfContactPerson: source.idOfContactPerson,
      po: source.po,
      quotationNo: source.quotationNo,
    });
  }
  while (plans.length < size) {
    const customer = ctx.random.pick(masters.customers);
    const date = ctx.timeOnDay(ctx.random.int(0, scaleDays - 45));
    const poDate = ctx.later(date, 2, 10);
    const lines = linesFor(ctx, masters.codes, idRanges.orderLine, () => ++lineNumber).map((line) => ({
      ...line,
      discountInPercentage: 0,
      openingDeliveredQty: 0,
      code: codeOf.get(line.idOfProductCode)!,
    }));
    const number = plans.length + 1;
    plans.push({ _id: scaleId(idRanges.order, number), createdAt: ctx.later(poDate, 0, 1), lines });
    addOrder(ctx, plans.at(-1)!, {
      enquiryNo: `SO-${String(number).padStart(5, "0")}`,
      dateOfEnquiry: date,
      idOfCustomer: customer._id,
      idOfContactPerson: ctx.random.pick(customer.contacts)._id,
      po: {
        hasPoArrived: true,
        poNumber: `${poPrefixOf(customer.name)}/PO/${ctx.dayOf(poDate).year}/${ctx.random.int(100, 9999)}`,
        poDate,
        poDocuments: [],
        poUploadedBy: ctx.user(),
        poUpdatedAt: poDate,
      },
    });
  }
  return plans.flatMap((plan) => deliveriesOf(ctx, plan));
}

const orderRecords = new WeakMap<OrderPlan, Record<string, unknown>>();

function addOrder(ctx: ScaleContext, plan: OrderPlan, fields: Record<string, unknown>): void {
  const record: Record<string, unknown> = {
    _id: plan._id,
    ...fields,
    products: plan.lines.map(({ code: _code, ...line }) => line),
    additionalCharges: [],
    commisionList: [],
    attachments: [],
    universalNote: "",
    isDelivered: false,
    createdBy: ctx.user(),
    createdAt: isoOf(plan.createdAt),
    updatedAt: isoOf(plan.createdAt),
  };
  // A few orders were deleted before anything went out.
  if (ctx.random.chance(0.02)) Object.assign(record, { deleted: true, deletedAt: isoOf(ctx.later(plan.createdAt, 1, 10)), deletedBy: ctx.adminId });
  orderRecords.set(plan, ctx.add("Order", record));
}

/**
 * An order's delivery entries: most orders of some age went out whole in one or two approved
 * deliveries, some only in part; a few had an approved return, a pending entry or a rejected one.
 * Approved entries move stock out of (and returns back into) the racks they name.
 */
function deliveriesOf(ctx: ScaleContext, plan: OrderPlan): GeneratedMovement[] {
  const order = orderRecords.get(plan)!;
  if (order.deleted === true) return [];
  const movements: GeneratedMovement[] = [];
  const age = scaleEnd - plan.createdAt;
  const whole = age > 45 * 86_400_000 ? ctx.random.chance(0.85) : ctx.random.chance(0.3);
  const delivered = new Map(plan.lines.map((line) => [line._id, whole ? line.quantity : Math.floor(line.quantity * ctx.random.next())]));
  const placeOf = new Map(plan.lines.map((line) => [line._id, ctx.random.pick(line.code.racks)]));
  const makeOf = (line: OrderPlan["lines"][number]) => line.make[0] ?? line.code.makes[0] ?? null;
  const entry = (quantities: ReadonlyMap<string, number>, status: string, isReturn: boolean, at: number) => {
    const lines = plan.lines.filter((line) => (quantities.get(line._id) ?? 0) > 0);
    if (lines.length === 0) return;
    const _id = scaleId(idRanges.delivery, ctx.countOf("DeliveryEntry") + 1);
    const products = lines.map((line) => {
      const place = placeOf.get(line._id)!;
      return {
        productId: line._id,
        idOfProductCode: line.idOfProductCode,
        makeId: makeOf(line),
        quantity: quantities.get(line._id)!,
        fromGodownId: place.godownId,
        fromRoomId: place.roomId,
        fromRackId: place.rackId,
        note: "",
      };
    });
    const decidedAt = at + 2 * hour;
    const decision =
      status === "approved"
        ? { approvedBy: ctx.adminId, approvedAt: isoOf(decidedAt) }
        : status === "rejected"
          ? { rejectedBy: ctx.adminId, rejectedAt: isoOf(decidedAt) }
          : {};
    ctx.add("DeliveryEntry", {
      _id,
      orderId: plan._id,
      isReturn,
      status,
      products,
      deliveredBy: ctx.user(),
      ...decision,
      deliveryDate: isoOf(at),
      createdAt: isoOf(at),
      updatedAt: isoOf(status === "pending" ? at : decidedAt),
    });
    if (status !== "approved") return;
    for (const line of products) {
      movements.push({
        productCodeId: line.idOfProductCode,
        makeId: line.makeId,
        godownId: line.fromGodownId,
        roomId: line.fromRoomId,
        rackId: line.fromRackId,
        quantity: isReturn ? line.quantity : -line.quantity,
        source: { kind: "DeliveryEntry", id: _id },
        time: decidedAt,
      });
    }
  };
  let at = ctx.later(plan.createdAt, 1, 10);
  if (ctx.random.chance(0.4)) {
    // Two deliveries: about half first, the rest later.
    const first = new Map([...delivered].map(([id, quantity]) => [id, Math.floor(quantity / 2)]));
    entry(first, "approved", false, at);
    at = ctx.later(at, 2, 15);
    entry(new Map([...delivered].map(([id, quantity]) => [id, quantity - first.get(id)!])), "approved", false, at);
  } else entry(delivered, "approved", false, at);
  const firstLine = plan.lines[0]!;
  const sent = delivered.get(firstLine._id) ?? 0;
  if (sent > 0 && ctx.random.chance(0.08)) {
    at = ctx.later(at, 3, 20);
    entry(new Map([[firstLine._id, ctx.random.int(1, Math.min(sent, 10))]]), "approved", true, at);
  }
  const open = new Map(plan.lines.map((line) => [line._id, line.quantity - (delivered.get(line._id) ?? 0)]));
  if (!whole && ctx.random.chance(0.3)) entry(open, "pending", false, ctx.later(at, 1, 10));
  else if (ctx.random.chance(0.03)) entry(open.size > 0 && !whole ? open : new Map([[firstLine._id, 1]]), "rejected", false, ctx.later(at, 1, 5));
  const returned = movements.filter((movement) => movement.quantity > 0).reduce((sum, movement) => sum + movement.quantity, 0);
  order.isDelivered = whole && returned === 0;
  return movements;
}

import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { enquiryKind, orderKind } from "../../sales/enquiry-store.ts";

// The firm's history of a product, read from its own records: what it bought (approved stock
// arrivals), what suppliers quoted (vendor invitations of sourcing events), and what it sold,
// lost or declined (sales orders and enquiries).

export const stockArrivalKind = "StockArrival";
export const sourcingEventKind = "SourcingEvent";
export const vendorInvitationKind = "VendorInvitation";

export type Line = Record<string, unknown>;

export const listOf = (value: unknown): Line[] => (Array.isArray(value) ? (value as Line[]) : []);
export const objectOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
export const numberOr = (value: unknown, fallback = 0) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);
export const textOf = (value: unknown) => (typeof value === "string" ? value : "");
export const idsOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

/** Reads names of the firm's own master records, each looked up once per request. */
export function nameReader(ctx: ServiceContext, firmId: string) {
  const cache = new Map<string, StoredRecord | undefined>();
  const record = (kind: string, id: unknown) => {
    if (typeof id !== "string" || id === "") return undefined;
    const key = `${kind}:${id}`;
    if (!cache.has(key)) {
      const found = ctx.store.get(kind, id);
      cache.set(key, found?.firmId === firmId ? found : undefined);
    }
    return cache.get(key);
  };
  return {
    record,
    customer: (id: unknown) => textOf(record("Customer", id)?.customerName),
    supplier: (id: unknown) => textOf(record("Supplier", id)?.name),
    code: (id: unknown) => textOf(record("ProductCode", id)?.name),
    make: (id: unknown) => textOf(record("Make", id)?.name),
    unit: (id: unknown) => {
      const unit = record("ProductUnit", id);
      return textOf(unit?.shortform) || textOf(unit?.name);
    },
    user: (id: unknown) => {
      const user = record("User", id);
      return textOf(user?.name) || textOf(user?.username);
    },
  };
}
export type Names = ReturnType<typeof nameReader>;

/** Which product codes a request is about: one code, or every code of a head. */
export type CodeScope = { codeIds: ReadonlySet<string> };

export function codesOfHead(ctx: ServiceContext, firmId: string, headId: string): string[] {
  return ctx.store.list("ProductCode", firmId, (code) => isLive(code) && code.head === headId).map((code) => code._id);
}

export interface PurchaseRow {
  _id: string;
  supplierId: string;
  supplierName: string;
  makeId: string;
  pricePerUnit: number;
  quantity: number;
  unit: string;
  invoiceNo: string;
  invoiceDate: number | null;
  codeId: string;
  codeName: string;
  arrivalId: string;
}

/** Every line of an approved, non-returned stock arrival of the scope's codes, newest invoice first. */
export function purchaseRows(ctx: ServiceContext, firmId: string, scope: CodeScope, names: Names): PurchaseRow[] {
  const arrivals = ctx.store.list(
    stockArrivalKind,
    firmId,
    (arrival) => isLive(arrival) && arrival.status === "approved" && arrival.isReverseEntry !== true,
  );
  return arrivals
    .flatMap((arrival) =>
      listOf(arrival.products)
        .filter((line) => scope.codeIds.has(textOf(line.productCodeRef)))
        .map((line) => ({
          _id: textOf(line._id),
          supplierId: textOf(arrival.supplierRef),
          supplierName: names.supplier(arrival.supplierRef),
          makeId: textOf(line.make),
          pricePerUnit: numberOr(line.pricePerUnit),
          quantity: numberOr(line.quantity),
          unit: names.unit(line.unit),
          invoiceNo: textOf(arrival.invoiceNo),
          invoiceDate: typeof arrival.invoiceDate === "number" ? arrival.invoiceDate : null,
          codeId: textOf(line.productCodeRef),
          codeName: names.code(line.productCodeRef),
          arrivalId: arrival._id,
        })),
    )
    .sort((a, b) => numberOr(b.invoiceDate) - numberOr(a.invoiceDate));
}

export interface QuoteRow {
  _id: string;
  supplierId: string;
  supplierName: string;
  description: string;
  rate: number;
  quantity: number;
  unit: string;
  make: string;
  submittedAt: number | null;
  uploadedBy: string;
  eventId: string;
  invitationId: string;
  codeId: string;
  codeName: string;
}

/** Every quoted line of a current supplier quotation for the scope's codes, newest first. */
export function quoteRows(ctx: ServiceContext, firmId: string, scope: CodeScope, names: Names): QuoteRow[] {
  const events = new Map(ctx.store.list(sourcingEventKind, firmId, isLive).map((event) => [event._id, event]));
  const invitations = ctx.store.list(vendorInvitationKind, firmId, (invitation) => isLive(invitation) && events.has(textOf(invitation.eventId)));
  return invitations
    .flatMap((invitation) => {
      const quotation = objectOf(invitation.quotation);
      const items = new Map(listOf(events.get(textOf(invitation.eventId))?.lineItems).map((item) => [textOf(item._id), item]));
      return listOf(quotation.lines)
        .filter((line) => line.isNoBid !== true)
        .flatMap((line) => {
          const item = items.get(textOf(line.lineItemId));
          const codeId = textOf(item?.idOfProductCode);
          if (!item || !scope.codeIds.has(codeId)) return [];
          return [
            {
              _id: `${invitation._id}:${textOf(line.lineItemId)}`,
              supplierId: textOf(invitation.supplierId),
              supplierName: names.supplier(invitation.supplierId),
              description: textOf(line.remarks),
              rate: numberOr(line.rate),
              quantity: numberOr(item.quantity),
              unit: names.unit(item.unit),
              make: names.make(line.makeOffered),
              submittedAt: typeof quotation.submittedAt === "number" ? quotation.submittedAt : null,
              uploadedBy: names.user(quotation.submittedBy),
              eventId: textOf(invitation.eventId),
              invitationId: invitation._id,
              codeId,
              codeName: names.code(codeId),
            },
          ];
        });
    })
    .sort((a, b) => numberOr(b.submittedAt) - numberOr(a.submittedAt));
}

export interface SoldLine {
  readonly record: StoredRecord;
  readonly line: Line;
  readonly source: "order" | "enquiry";
}

const linesOf = (records: StoredRecord[], scope: CodeScope, source: SoldLine["source"]): SoldLine[] =>
  records.flatMap((record) =>
    listOf(record.products)
      .filter((line) => scope.codeIds.has(textOf(line.idOfProductCode)))
      .map((line) => ({ record, line, source })),
  );

const newestFirst = (a: SoldLine, b: SoldLine) => numberOr(b.record.dateOfEnquiry) - numberOr(a.record.dateOfEnquiry);

/** The lines of the firm's sales orders for the scope's codes, newest first. */
export function orderLines(ctx: ServiceContext, firmId: string, scope: CodeScope): SoldLine[] {
  return linesOf(ctx.store.list(orderKind, firmId, isLive), scope, "order").sort(newestFirst);
}

/** The lines of the firm's enquiries (any status, or those given) for the scope's codes, newest first. */
export function enquiryLines(ctx: ServiceContext, firmId: string, scope: CodeScope, statuses?: ReadonlySet<string>): SoldLine[] {
  const enquiries = ctx.store.list(enquiryKind, firmId, (enquiry) => isLive(enquiry) && (!statuses || statuses.has(textOf(enquiry.currentStatus))));
  return linesOf(enquiries, scope, "enquiry").sort(newestFirst);
}

export const poOf = (record: StoredRecord) => objectOf(record.po);

import { purchaseOrderColumnsOf, defaultPurchaseOrderColumns } from "@vornhal/model/records/purchaseOrderColumns";
import { columnsFromDraft, hasDiscountedLine, type QuotationColumns } from "@vornhal/model/records/quotationColumns";
import type { ServiceContext } from "../../service-context.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { htmlToPlainText } from "../../documents/html-to-plain-text.ts";
import { firmLetterhead } from "../sales/quotation-document.ts";
import { previewPoNumber } from "./po-numbers.ts";
import { filledSubject, poPlaceholderValues, readPoPersonalisation } from "./purchase-order-personalisation.ts";
import type { PurchaseOrderDocument } from "../../documents/purchase-order-pdf.ts";
import { purchaseOrderView } from "./purchase-order-view-routes.ts";

/** The subject, terms and columns a sender saved for one order before sending it. */
export const purchaseOrderDraftKind = "PurchaseOrderDraft";

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");
const storedText = (value: unknown) => (typeof value === "string" ? value : undefined);
const linesOf = (order: StoredRecord) => (Array.isArray(order.products) ? (order.products as Fields[]) : []);

export const purchaseOrderDraftOf = (store: RecordStore, order: StoredRecord): StoredRecord | undefined =>
  store.list(purchaseOrderDraftKind, order.firmId, (draft) => draft.purchaseOrderId === order._id)[0];

export function savePurchaseOrderDraft(
  store: RecordStore,
  order: StoredRecord,
  draft: { subject: string; terms: string; columnConfig?: object },
  userId: string,
): void {
  const existing = purchaseOrderDraftOf(store, order);
  const change = { ...draft, updatedBy: userId };
  if (existing) store.update(purchaseOrderDraftKind, existing._id, change);
  else store.insert(purchaseOrderDraftKind, { firmId: order.firmId, purchaseOrderId: order._id, ...change });
}

/** The number the order carries, else the one the next send would give it in automatic numbering. */
export const poNumberShownFor = (store: RecordStore, order: StoredRecord): string =>
  text(order.poNumber) || previewPoNumber(store, order.firmId).previewed;

/** The order's PDF columns: its draft's, else the user's, the firm's or the built-in ones fitted to its lines. */
export function purchaseOrderColumnsFor(store: RecordStore, order: StoredRecord, user: StoredRecord): QuotationColumns {
  return purchaseOrderColumnsOf({
    columnConfig: purchaseOrderDraftOf(store, order)?.columnConfig,
    userColumnDefaults: user.purchaseOrderColumnDefaults,
    firmDefaultColumnConfig: readPoPersonalisation(store, order.firmId).defaultColumnConfig,
    hasAnyDiscount: hasDiscountedLine(linesOf(order)),
  });
}

/** The subject a send starts from: the draft's, else the firm's PDF subject filled in for the order. */
export function startingSubject(store: RecordStore, order: StoredRecord, poNumber: string): string {
  const saved = text(purchaseOrderDraftOf(store, order)?.subject);
  return saved || filledSubject(readPoPersonalisation(store, order.firmId).pdfSubject, poPlaceholderValues(store, order, poNumber));
}

/** The terms a send starts from: the draft's when it holds any (even none), else the firm's default terms. */
export const startingTerms = (store: RecordStore, order: StoredRecord): string =>
  storedText(purchaseOrderDraftOf(store, order)?.terms) ?? readPoPersonalisation(store, order.firmId).defaultTerms;

export interface PurchaseOrderChoice {
  readonly subject: string;
  readonly terms: string;
  readonly columns: QuotationColumns;
}

/** What the PDF prints: the sender's choice where made, else the draft, the firm's texts and the fitted columns. */
export function purchaseOrderChoice(
  store: RecordStore,
  order: StoredRecord,
  user: StoredRecord,
  poNumber: string,
  chosen: { subject?: string; terms?: string; columnConfig?: object },
): PurchaseOrderChoice {
  return {
    subject: chosen.subject?.trim() || startingSubject(store, order, poNumber),
    terms: chosen.terms ?? startingTerms(store, order),
    columns: chosen.columnConfig
      ? columnsFromDraft(chosen.columnConfig as Fields, defaultPurchaseOrderColumns)
      : purchaseOrderColumnsFor(store, order, user),
  };
}

const amount = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** Everything the order's PDF prints, with the names of its lines as the order's view reads them. */
export function purchaseOrderDocumentOf(
  ctx: ServiceContext,
  order: StoredRecord,
  choice: PurchaseOrderChoice,
  poNumber: string,
): PurchaseOrderDocument {
  const shown = purchaseOrderView(ctx, order) as Fields & { products: Fields[] };
  const supplier = (order.supplierDetails ?? {}) as Fields;
  const address = (supplier.address ?? {}) as Fields;
  const charges = Array.isArray(order.additionalCharges) ? (order.additionalCharges as Fields[]) : [];
  return {
    ...firmLetterhead(ctx.store, order.firmId),
    poNumber,
    date: new Date(typeof order.dateOfPo === "number" ? order.dateOfPo : Date.now()),
    supplierName: text(order.nameOfSupplier),
    supplierAddress: [address.plotNo, address.street, address.city, address.state, address.country, address.postalCode]
      .map(text)
      .filter(Boolean)
      .join(", "),
    contactPersonName: text(order.nameOfSupplierContactPerson),
    lines: shown.products.map((line) => ({
      product: text(line.nameOfProductCode) || text(line.nameOfProductHead),
      quantity: amount(line.quantity),
      pricePerUnit: amount(line.pricePerUnit),
      unit: text(line.shortformOfUnit) || text(line.nameOfUnit),
      discountInPercentage: amount(line.discountInPercentage),
      taxRateInPercentage: amount(line.taxRateInPercentage),
      description: typeof line.description === "string" ? line.description : "",
    })),
    charges: charges.map((charge) => ({
      title: text(charge.title) || "Charge",
      amount: amount(charge.amount),
      taxRateInPercentage: amount(charge.taxRateInPercentage),
    })),
    columns: choice.columns,
    subject: choice.subject,
    terms: htmlToPlainText(choice.terms),
  };
}

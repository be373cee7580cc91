import type { PurchaseOrderSaveBody } from "@vornhal/model/records/purchaseOrderRecords";
import { purchaseOrderViewTotals } from "@vornhal/model/records/purchaseOrderTotals";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import type { OrderParties } from "./purchase-order-save-checks.ts";
import { insertPurchaseOrder } from "./purchase-order-store.ts";
import type { QuotationSource } from "./purchase-order-quotation.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const linesOf = (order: StoredRecord | undefined): StoredRecord[] => (Array.isArray(order?.products) ? (order.products as StoredRecord[]) : []);

const displayName = (person: StoredRecord) => [text(person.salutation), text(person.name)].filter(Boolean).join(" ");
export const userDisplayName = (user: StoredRecord) => `${text(user.firstName)} ${text(user.lastName)}`.trim() || text(user.username);

/** The supplier and contact as the order keeps them: identifiers with their names and details. */
function partyFields({ supplier, contact }: OrderParties) {
  return {
    idOfSupplier: supplier._id,
    nameOfSupplier: text(supplier.name),
    supplierDetails: { address: supplier.address ?? {}, gstNumber: text(supplier.gstNumber) },
    idOfSupplierContactPerson: contact._id,
    nameOfSupplierContactPerson: displayName(contact),
    supplierCpDetails: { email: text(contact.email), phoneNumber: text(contact.phoneNumber), post: text(contact.post) },
  };
}

/**
 * The lines to store. A line keeps its identifier when it is one of the order's own lines (each
 * once), since arrivals name the lines they receive; every other line gets a new one. Each line
 * carries the head of its code.
 */
function storedLines(ctx: ServiceContext, lines: PurchaseOrderSaveBody["products"], current?: StoredRecord) {
  const own = new Set(linesOf(current).map((line) => line._id));
  return lines.map(({ _id, ...line }) => {
    const keep = _id !== undefined && own.delete(_id);
    return { _id: keep ? _id : newObjectId(), idOfProductHead: text(ctx.store.get("ProductCode", line.idOfProductCode)?.head) || null, ...line };
  });
}

/**
 * What a save sets on an order: the header with the party names, the lines and the totals over
 * them and `charges` (the order's own charges unless the save replaces them).
 */
export function savedOrderFields(ctx: ServiceContext, body: PurchaseOrderSaveBody, parties: OrderParties, charges: unknown, current?: StoredRecord) {
  const products = storedLines(ctx, body.products, current);
  const additionalCharges = Array.isArray(charges) ? charges : [];
  const { subtotal, total } = purchaseOrderViewTotals(products, additionalCharges);
  return {
    ...partyFields(parties),
    dateOfPo: body.dateOfPo,
    supplierQuotationNo: body.supplierQuotationNo,
    offerDate: body.offerDate,
    products,
    additionalCharges,
    productsSubtotal: subtotal,
    totalAmount: total,
  };
}

/** Stores a new draft order, linked to the vendor quotation it was generated from, if any. */
export function insertDraftOrder(
  ctx: ServiceContext,
  user: StoredRecord,
  fields: ReturnType<typeof savedOrderFields>,
  poNumber: string,
  source: QuotationSource | undefined,
): StoredRecord {
  return insertPurchaseOrder(ctx, {
    firmId: user.firmId,
    ...fields,
    poNumber,
    poNumberData: { revision: poNumber ? 1 : 0 },
    universalNote: "",
    currentStatus: "draft",
    currentVersion: 1,
    attachments: [],
    sentAt: null,
    sourcingEventId: source?.event._id ?? null,
    vendorInvitationId: source?.invitation._id ?? null,
    createdBy: user._id,
    nameOfCreatedBy: userDisplayName(user),
    createdAt: new Date().toISOString(),
  });
}

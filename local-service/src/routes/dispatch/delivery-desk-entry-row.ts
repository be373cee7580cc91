import type { StoredRecord } from "../../store/record-store.ts";
import { listOf, numberOr, objectOf, textOf, type Names } from "../sales/analytics-sources.ts";

const personName = (contact: StoredRecord | undefined) =>
  contact ? [contact.salutation, contact.firstName, contact.lastName].filter((part) => typeof part === "string" && part !== "").join(" ") : "";

const place = (names: Names, kind: string, id: unknown) => {
  const record = names.record(kind, id);
  return record ? { _id: record._id, name: textOf(record.name) } : null;
};

/** The order a delivery entry belongs to, as far as the entry's row needs it. */
export type EntryOrder = StoredRecord | undefined;

/**
 * A delivery or return entry as the dispatch desk and an order's delivery history list it: its order's
 * customer and PO, and per line the order line's price and description with the place it left from.
 */
export function deliveryEntryRow(entry: StoredRecord, order: EntryOrder, names: Names) {
  const orderLines = new Map(listOf(order?.products).map((line) => [textOf(line._id), line]));
  const po = objectOf(order?.po);
  const deliverer = names.record("User", entry.deliveredBy);
  const products = listOf(entry.products).map((line) => {
    const orderLine = orderLines.get(textOf(line.productId)) ?? {};
    const codeId = line.idOfProductCode ?? orderLine.idOfProductCode;
    const code = names.record("ProductCode", codeId);
    const makeId = line.makeId ?? line.make;
    const quantity = numberOr(line.quantity);
    const pricePerUnit = numberOr(orderLine.pricePerUnit);
    return {
      productId: textOf(line.productId),
      idOfProductCode: textOf(codeId),
      productCodeName: names.code(codeId),
      productHeadName: textOf(names.record("ProductHead", code?.head)?.name),
      description: textOf(orderLine.description),
      make: typeof makeId === "string" && makeId !== "" ? { _id: makeId, name: names.make(makeId) } : null,
      quantity,
      pricePerUnit,
      lineTotal: quantity * pricePerUnit,
      fromGodown: place(names, "Godown", line.fromGodownId),
      fromRoom: place(names, "Room", line.fromRoomId),
      fromRack: place(names, "Rack", line.fromRackId),
      note: textOf(line.note),
    };
  });
  return {
    _id: entry._id,
    orderId: textOf(entry.orderId),
    status: textOf(entry.status),
    isReturn: entry.isReturn === true,
    idOfCustomer: textOf(order?.idOfCustomer),
    customerName: names.customer(order?.idOfCustomer),
    cpName: personName(names.record("ContactPerson", order?.idOfContactPerson)),
    products,
    deliveredBy: deliverer ? { _id: deliverer._id, name: names.user(deliverer._id) } : null,
    poDate: po.poDate ?? null,
    poNumber: textOf(po.poNumber),
    deliveryDate: entry.deliveryDate ?? null,
    createdAt: entry.createdAt ?? null,
  };
}

import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { listedDocuments } from "../master-records/attachments-routes.ts";
import { listOf, numberOr, poOf, textOf, type Names } from "../sales/analytics-sources.ts";
import { contactPersonName } from "./contact-person-name.ts";
import { deliveredOfLines } from "./order-line-delivered.ts";

function receiptProducts(ctx: ServiceContext, entry: StoredRecord, order: StoredRecord, names: Names) {
  const orderLines = listOf(order.products);
  const delivered = deliveredOfLines(ctx, order.firmId, order, entry);
  return listOf(entry.products).map((line) => {
    const lineId = textOf(line.productId);
    const orderLine = orderLines.find((candidate) => candidate._id === lineId) ?? {};
    const code = names.record("ProductCode", line.idOfProductCode ?? orderLine.idOfProductCode);
    const head = names.record("ProductHead", code?.head);
    const totalQty = numberOr(orderLine.quantity);
    const cumulativeDeliveredQty = delivered.get(lineId) ?? 0;
    return {
      productId: code?._id ?? textOf(line.idOfProductCode),
      externalDisplayHead: textOf(head?.externalDisplayHead) || textOf(head?.name),
      productCodeName: textOf(code?.name),
      thisReceiptQty: numberOr(line.quantity),
      cumulativeDeliveredQty,
      totalQty,
      pendingQty: Math.max(0, totalQty - cumulativeDeliveredQty),
      unit: names.unit(orderLine.unit),
      hsn: orderLine.hsnCode ?? code?.hsnCode ?? null,
      description: textOf(orderLine.description),
    };
  });
}

/** One approved delivery as the receipt-sending list shows it. */
export function receiptRow(ctx: ServiceContext, entry: StoredRecord, order: StoredRecord, names: Names) {
  const po = poOf(order);
  const hasPoArrived = po.hasPoArrived === true;
  return {
    _id: entry._id,
    orderId: order._id,
    customerName: names.customer(order.idOfCustomer),
    contactPerson: { name: contactPersonName(names.record("ContactPerson", order.idOfContactPerson)) },
    poNumber: textOf(po.poNumber),
    poDate: po.poDate ?? null,
    deliveryDate: entry.deliveryDate ?? null,
    createdAt: entry.createdAt ?? null,
    deliveredBy: { name: names.user(entry.deliveredBy) },
    approvedBy: { name: names.user(entry.approvedBy) },
    attachments: listedDocuments(ctx, entry.attachments),
    poDocuments: hasPoArrived ? listedDocuments(ctx, po.poDocuments) : [],
    hasPoArrived,
    products: receiptProducts(ctx, entry, order, names),
  };
}

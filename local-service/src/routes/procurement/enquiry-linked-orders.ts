import type { StoredRecord } from "../../store/record-store.ts";
import { listOf, numberOr, textOf, type Line, type Names } from "../sales/analytics-sources.ts";

const roundedTo2 = (value: number) => Math.round(value * 100) / 100;

const afterDiscount = (line: Line) => numberOr(line.quantity) * numberOr(line.pricePerUnit) * (1 - numberOr(line.discountInPercentage) / 100);
const withTax = (amount: number, taxPercent: unknown) => amount * (1 + numberOr(taxPercent) / 100);

/** The order's total including tax: its lines after discount, and its additional charges. */
function orderTotal(order: StoredRecord) {
  const lines = listOf(order.products).reduce((sum, line) => sum + withTax(afterDiscount(line), line.taxRateInPercentage), 0);
  const charges = listOf(order.additionalCharges).reduce((sum, charge) => sum + withTax(numberOr(charge.amount), charge.taxRateInPercentage), 0);
  return roundedTo2(lines + charges);
}

/** Which lines of a purchase order tie it to the enquiry, or to the sales order made from it. */
export type LinkedSource = { enquiryId: string; orderId?: string };

const isFromSource = (line: Line, source: LinkedSource) =>
  line.sourceEnquiryId === source.enquiryId || (source.orderId !== undefined && line.sourceOrderId === source.orderId);

/** A purchase order as the enquiry's linked-order list shows it, or null when none of its lines come from the source. */
export function linkedOrderView(order: StoredRecord, source: LinkedSource, names: Names) {
  const lines = listOf(order.products);
  const fromSource = lines.filter((line) => isFromSource(line, source));
  if (fromSource.length === 0) return null;
  return {
    _id: order._id,
    poNumber: textOf(order.poNumber),
    supplierName: textOf(order.nameOfSupplier) || names.supplier(order.idOfSupplier),
    dateOfPo: order.dateOfPo ?? null,
    currentStatus: order.currentStatus,
    productCount: lines.length,
    enquiryProductCount: fromSource.length,
    totalAmount: orderTotal(order),
    enquiryProducts: fromSource.map((line) => ({
      productCodeName: textOf(line.nameOfProductCode) || names.code(line.idOfProductCode),
      quantity: numberOr(line.quantity),
      pricePerUnit: numberOr(line.pricePerUnit),
    })),
    enquirySubtotal: roundedTo2(fromSource.reduce((sum, line) => sum + afterDiscount(line), 0)),
  };
}

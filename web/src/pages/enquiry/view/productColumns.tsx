import type { EnquiryProductLineRead } from "@vornhal/model";
import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import { formatCurrency, formatNumber, MISSING } from "@/shared/format";
import type { ColumnDescriptor } from "@/shared/table";

export type ViewedLine = EnquiryProductLineRead;

/** The money of one line, each figure from the line's quantity, price, discount and tax. */
export function lineFigures(line: ViewedLine) {
  const quantity = amountOf(line.quantity);
  const price = amountOf(line.pricePerUnit);
  const discount = amountOf(line.discountInPercentage);
  const tax = amountOf(line.taxRateInPercentage);
  const discountedPrice = price * (1 - discount / 100);
  const net = quantity * discountedPrice;
  return {
    discountedPrice,
    discountAmount: (quantity * price * discount) / 100,
    taxPerUnit: (discountedPrice * tax) / 100,
    taxAmount: (net * tax) / 100,
    totalAmount: net * (1 + tax / 100),
  };
}

const unitText = (line: ViewedLine) => line.shortformOfUnit || line.nameOfUnit || line.unit || "";

/** The products table's columns; three of the computed ones start hidden. */
export const productColumns: ColumnDescriptor<ViewedLine>[] = [
  { key: "nameOfProductHead", label: "Head", render: (line) => line.nameOfProductHead || MISSING },
  { key: "nameOfProductCode", label: "Code", render: (line) => line.nameOfProductCode ?? "" },
  { key: "quantity", label: "Qty", render: (line) => `${formatNumber(line.quantity)} ${unitText(line)}`.trim() },
  { key: "pricePerUnit", label: "Price / Unit", render: (line) => formatCurrency(amountOf(line.pricePerUnit)) },
  { key: "discountInPercentage", label: "Discount", render: (line) => `${amountOf(line.discountInPercentage)}%` },
  { key: "discountedPrice", label: "Discounted Price", defaultVisible: false, render: (line) => formatCurrency(lineFigures(line).discountedPrice) },
  { key: "discountAmount", label: "Discount Amount", defaultVisible: false, render: (line) => formatCurrency(lineFigures(line).discountAmount) },
  { key: "taxRateInPercentage", label: "Tax", render: (line) => `${amountOf(line.taxRateInPercentage)}%` },
  { key: "taxPerUnit", label: "Tax / Unit", render: (line) => formatCurrency(lineFigures(line).taxPerUnit) },
  { key: "taxAmount", label: "Tax Amount", defaultVisible: false, render: (line) => formatCurrency(lineFigures(line).taxAmount) },
  { key: "totalAmount", label: "Total Amount", render: (line) => formatCurrency(lineFigures(line).totalAmount) },
];

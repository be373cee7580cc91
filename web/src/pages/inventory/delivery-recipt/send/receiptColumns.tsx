import { formatDateShortYear, formatNumber, MISSING } from "@/shared/format";
import type { ColumnDescriptor } from "@/shared/table";
import type { ReceiptProduct, ReceiptRow } from "./receiptRequests";

const text = (value: string | null | undefined) => value || MISSING;

/** One value of each product, one per line. */
function perProduct(row: ReceiptRow, value: (product: ReceiptProduct) => string) {
  const products = row.products ?? [];
  if (products.length === 0) return MISSING;
  return (
    <div className="flex flex-col">
      {products.map((product, index) => (
        <span key={`${product.productId ?? ""}-${index}`}>{value(product)}</span>
      ))}
    </div>
  );
}

/** The receipt list's columns; the frame adds "Send Button". */
export const receiptColumns: ColumnDescriptor<ReceiptRow>[] = [
  { key: "customer", label: "Customer", render: (row) => text(row.customerName) },
  { key: "contactPerson", label: "Contact Person", render: (row) => text(row.contactPerson?.name) },
  { key: "poNumber", label: "PO No", render: (row) => text(row.poNumber) },
  { key: "poDate", label: "PO Date", defaultVisible: false, render: (row) => formatDateShortYear(row.poDate) },
  { key: "deliveryDate", label: "Delivery Date", render: (row) => formatDateShortYear(row.deliveryDate) },
  { key: "products", label: "Products", render: (row) => perProduct(row, (product) => product.productCodeName || MISSING) },
  { key: "qty", label: "Qty", render: (row) => perProduct(row, (product) => formatNumber(product.thisReceiptQty)) },
  { key: "deliveredBy", label: "Delivered By", defaultVisible: false, render: (row) => text(row.deliveredBy?.name) },
  { key: "createdAt", label: "Delivery Upload Date", render: (row) => formatDateShortYear(row.createdAt) },
];

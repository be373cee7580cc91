import { formatNumber, MISSING } from "@/shared/format";
import { SafeHtml, ToneText } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import type { ReceiptProduct } from "./receiptRequests";

const withUnit = (quantity: number | null | undefined, unit: string | null | undefined) => `${formatNumber(quantity)} ${unit ?? ""}`.trim();

const columns: ColumnDescriptor<ReceiptProduct>[] = [
  { key: "head", label: "Head", render: (line) => line.externalDisplayHead || MISSING },
  { key: "code", label: "Code", render: (line) => line.productCodeName || MISSING },
  { key: "qty", label: "Qty", render: (line) => withUnit(line.thisReceiptQty, line.unit) },
  { key: "delivered", label: "Delivered (cum.)", render: (line) => formatNumber(line.cumulativeDeliveredQty) },
  { key: "total", label: "Total", render: (line) => formatNumber(line.totalQty) },
  {
    key: "pending",
    label: "Pending",
    render: (line) => <ToneText tone={(line.pendingQty ?? 0) > 0 ? "danger" : null}>{formatNumber(line.pendingQty)}</ToneText>,
  },
];

const details = (line: ReceiptProduct) => (
  <div className="flex flex-col gap-1 p-2 text-sm">
    <span>
      <span className="font-semibold">HSN:</span> {line.hsn === null || line.hsn === undefined || line.hsn === "" ? MISSING : String(line.hsn)}
    </span>
    <span className="font-semibold">Description:</span>
    {line.description ? <SafeHtml html={line.description} /> : <span>{MISSING}</span>}
  </div>
);

/** What this delivery handed over, line by line, against the order. */
export function ReceiptProductsTable({ deliveryId, products }: { deliveryId: string; products: ReceiptProduct[] }) {
  return (
    <DataTable
      id={`send-receipt-products-${deliveryId}`}
      columns={columns}
      data={products}
      keyExtractor={(line) => `${line.productId ?? ""}-${products.indexOf(line)}`}
      expandedRowRenderer={details}
    />
  );
}

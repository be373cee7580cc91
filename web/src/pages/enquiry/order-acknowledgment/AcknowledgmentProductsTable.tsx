import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import { formatCurrency, MISSING } from "@/shared/format";
import { SafeHtml } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { quantityText, type AcknowledgedOrderLine } from "./acknowledgedOrder";

const columns: ColumnDescriptor<AcknowledgedOrderLine>[] = [
  { key: "product", label: "Product", render: (line) => line.idOfProductCode?.name || MISSING },
  { key: "qty", label: "Qty", render: quantityText },
  { key: "rate", label: "Rate", render: (line) => (typeof line.pricePerUnit === "number" ? formatCurrency(netUnitPrice(line)) : MISSING) },
  { key: "tax", label: "Tax %", render: (line) => (typeof line.taxRateInPercentage === "number" ? `${line.taxRateInPercentage}%` : MISSING) },
  {
    key: "make",
    label: "Make",
    render: (line) =>
      (line.make ?? [])
        .map((make) => make.name)
        .filter(Boolean)
        .join(", ") || MISSING,
  },
  {
    key: "hsn",
    label: "HSN",
    render: (line) => (line.hsnCode === null || line.hsnCode === undefined || line.hsnCode === "" ? MISSING : String(line.hsnCode)),
  },
];

const description = (line: AcknowledgedOrderLine) => (
  <div className="flex flex-col gap-1 p-2 text-sm">
    <span className="font-semibold">Description</span>
    {line.description ? <SafeHtml html={line.description} /> : <span className="text-muted">No description.</span>}
  </div>
);

/** The order's lines, each expanding to its description. */
export function AcknowledgmentProductsTable({ orderId, lines }: { orderId: string; lines: AcknowledgedOrderLine[] }) {
  return (
    <DataTable
      id={`ack-products-${orderId}`}
      columns={columns}
      data={lines}
      keyExtractor={(line) => line._id ?? ""}
      emptyMessage="No products on this order."
      expandedRowRenderer={description}
    />
  );
}

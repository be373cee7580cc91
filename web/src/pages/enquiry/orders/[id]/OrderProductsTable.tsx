import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import { formatCurrency, formatNumber, MISSING } from "@/shared/format";
import { SafeHtml, ToneText } from "@/shared/kit";
import { DataTable, TableControllerProvider, type ColumnDescriptor } from "@/shared/table";
import type { SalesOrderLine } from "./salesOrderTypes";

const unitText = (unit: SalesOrderLine["unit"]) => (typeof unit === "string" ? unit : unit?.shortform || unit?.name || "");

const columns: ColumnDescriptor<SalesOrderLine>[] = [
  { key: "product", label: "Product", render: (line) => line.idOfProductCode?.name || MISSING },
  { key: "qty", label: "Qty", render: (line) => `${formatNumber(line.quantity ?? 0)} ${unitText(line.unit)}`.trim() },
  {
    key: "delivered",
    label: "Delivered",
    render: (line) => {
      const ordered = line.quantity ?? 0;
      const delivered = line.deliveredQty ?? 0;
      return <ToneText tone={delivered >= ordered ? "success" : "warning"}>{`${formatNumber(delivered)}/${formatNumber(ordered)}`}</ToneText>;
    },
  },
  { key: "price", label: "Price/Unit", render: (line) => formatCurrency(netUnitPrice(line)) },
  { key: "tax", label: "Tax %", render: (line) => `${line.taxRateInPercentage ?? 0}%` },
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

const lineDescription = (line: SalesOrderLine) => (
  <div className="flex flex-col gap-1 p-2 text-sm">
    <span className="font-semibold">Description</span>
    {line.description ? <SafeHtml html={line.description} /> : <span className="text-muted">No description.</span>}
  </div>
);

/** The order's lines with what has been delivered of each; a row opens to its description. */
export function OrderProductsTable({ lines }: { lines: SalesOrderLine[] }) {
  return (
    <section aria-label="Products" className="flex flex-col gap-2">
      <h2 className="text-base font-semibold">Products ({lines.length})</h2>
      <TableControllerProvider>
        <DataTable
          id="order-view-products"
          columns={columns}
          data={lines}
          keyExtractor={(line) => line._id ?? String(lines.indexOf(line))}
          expandedRowRenderer={lineDescription}
        />
      </TableControllerProvider>
    </section>
  );
}

import { formatDate, formatDateTime, formatRupeesTwoDecimals } from "@/shared/format";
import { CustomerHoverCard } from "@/features/sales";
import { perLine, type ColumnDescriptor } from "@/shared/table";
import type { DeliveryEntryRow } from "../deliveryDeskTypes";
import { deliveredByName, entryProducts, entryQuantities, viewEntryColumn } from "../entryCells";

type ColumnOptions = { productTooltips: boolean; onView: (entry: DeliveryEntryRow) => void };

const tones: Readonly<Record<string, string>> = { approved: "bg-success/15 text-success", rejected: "bg-danger/15 text-danger" };

/** The entry's status: green approved, red rejected, amber otherwise. */
function EntryStatusChip({ status }: { status?: string }) {
  return <span className={`rounded-full px-2 py-0.5 text-xs ${tones[status ?? ""] ?? "bg-warning/20 text-warning"}`}>{status || "—"}</span>;
}

const entryTotal = (row: DeliveryEntryRow) => (row.products ?? []).reduce((sum, line) => sum + (line.lineTotal ?? 0), 0);

/** The columns of "delivery-approvals-table". */
export function historyColumns({ productTooltips, onView }: ColumnOptions): ColumnDescriptor<DeliveryEntryRow>[] {
  return [
    { key: "status", label: "Status", render: (row) => <EntryStatusChip status={row.status} /> },
    {
      key: "customer",
      label: "Customer",
      defaultVisible: false,
      render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.customerName} />,
    },
    { key: "contactPerson", label: "Contact Person", defaultVisible: false, render: (row) => row.cpName || "—" },
    { key: "products", label: "Products", render: (row) => entryProducts(row, productTooltips) },
    { key: "qty", label: "Qty", render: entryQuantities },
    { key: "cost", label: "Cost", render: (row) => perLine(row.products, (line) => formatRupeesTwoDecimals(line.pricePerUnit ?? 0)) },
    { key: "total", label: "Total", render: (row) => formatRupeesTwoDecimals(entryTotal(row)) },
    { key: "deliveredBy", label: "Delivered By", render: deliveredByName },
    { key: "poDate", label: "PO Date", defaultVisible: false, render: (row) => formatDate(row.poDate) },
    { key: "poNo", label: "PO No", defaultVisible: false, render: (row) => row.poNumber || "—" },
    { key: "deliveryDate", label: "Delivery Date", render: (row) => formatDate(row.deliveryDate) },
    { key: "date", label: "Upload Date", render: (row) => formatDateTime(row.createdAt) },
    viewEntryColumn(onView),
  ];
}

import { formatCurrency, formatNumber, MISSING } from "@/shared/format";
import { SafeHtml } from "@/shared/kit";
import { StatusChip } from "@/features/sourcing";
import { DataTable, TableUIDropdown, type ColumnDescriptor } from "@/shared/table";
import type { VendorLine } from "./vendorDetailRequests";

export const VENDOR_LINES_TABLE_ID = "vendor-detail-line-items";

/** The quoted rate: a no-bid chip, or "₹<rate>" with " +<tax>%" when taxed, or "—". */
export function QuotedRate({ line }: { line: VendorLine }) {
  const quoted = line.quoted;
  if (quoted?.isNoBid) return <StatusChip color="danger">No-bid</StatusChip>;
  if (typeof quoted?.rate !== "number") return <>{MISSING}</>;
  const tax = Number(quoted.taxRatePercent ?? 0);
  return <>{`${formatCurrency(quoted.rate)}${tax !== 0 ? ` +${formatNumber(tax)}%` : ""}`}</>;
}

const columns: ColumnDescriptor<VendorLine>[] = [
  { key: "product", label: "Product", render: (line) => line.productCodeName || MISSING },
  {
    key: "make",
    label: "Make",
    render: (line) =>
      (line.makes ?? [])
        .map((make) => make.name)
        .filter(Boolean)
        .join(", ") || MISSING,
  },
  { key: "qty", label: "Qty", render: (line) => `${formatNumber(line.quantity)} ${line.unitName ?? ""}`.trim() },
  { key: "hsn", label: "HSN", defaultVisible: false, render: (line) => (line.hsnCode ? String(line.hsnCode) : MISSING) },
  { key: "rate", label: "Rate", render: (line) => <QuotedRate line={line} /> },
  { key: "remarks", label: "Remarks", defaultVisible: false, render: (line) => <SafeHtml html={line.quoted?.remarks} fallback={MISSING} /> },
];

function LineDetails({ line }: { line: VendorLine }) {
  return (
    <div className="grid gap-4 p-3 md:grid-cols-2">
      <div className="flex flex-col gap-1">
        <h4 className="text-sm font-semibold">Our Description</h4>
        <SafeHtml html={line.description} fallback={<p className="text-sm text-muted">No description.</p>} className="text-sm" />
      </div>
      <div className="flex flex-col gap-1">
        <h4 className="text-sm font-semibold">Supplier&apos;s Remarks</h4>
        <SafeHtml html={line.quoted?.remarks} fallback={<p className="text-sm text-muted">No remarks.</p>} className="text-sm" />
      </div>
    </div>
  );
}

/** The lines this vendor was asked to quote, with its rates. */
export function VendorLineItems({ lines }: { lines: VendorLine[] }) {
  return (
    <section aria-label="Line Items" className="flex flex-col gap-2">
      <div className="flex items-center justify-between">
        <h3 className="text-base font-semibold">Line Items</h3>
        <TableUIDropdown idOfTable={VENDOR_LINES_TABLE_ID} />
      </div>
      <DataTable
        id={VENDOR_LINES_TABLE_ID}
        columns={columns}
        data={lines}
        keyExtractor={(line) => line._id}
        emptyMessage="This vendor wasn't asked to quote on any items."
        expandedRowRenderer={(line) => <LineDetails line={line} />}
      />
    </section>
  );
}

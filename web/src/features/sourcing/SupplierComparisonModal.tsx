import { supplierComparisonRequest } from "@vornhal/model/requests";
import { useState } from "react";
import { useNavigate } from "react-router-dom";
import type { ModalResolve } from "@/core/modals";
import { CenteredLoader } from "@/core/modals";
import { sendRequest } from "@/core/service";
import { formatCurrency, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit/Button";
import type { ComparedLine } from "@/features/sales/sourcingModalRegistry";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { StatusChip } from "@/shared/kit/StatusChip";
import { comparisonRows, type ComparisonProduct, type ComparisonRow } from "./supplierComparisonRows";
import { useCurrentReply } from "./useCurrentReply";

export type SupplierComparisonModalProps = {
  sourceEnquiryId: string;
  /** The line to start on; all lines without it. */
  sourceEnquiryProductOid?: string;
  products: ComparedLine[];
  res: ModalResolve;
};

const ALL_PRODUCTS = "";

const rupees = (value: number | null | undefined) => (typeof value === "number" ? formatCurrency(value) : MISSING);

function StatusOf({ status }: { status: string }) {
  if (status === "pending") return <StatusChip color="warning">Awaiting Quote</StatusChip>;
  if (status === "no-bid") return <StatusChip color="danger">No Bid</StatusChip>;
  return <StatusChip color="success">Quoted</StatusChip>;
}

function ProductCell({ row }: { row: ComparisonRow }) {
  const { productCodeName, productHeadName, quantity, unitName } = row.product;
  return (
    <span className="flex flex-col">
      <span>{productCodeName || MISSING}</span>
      <span className="text-xs text-muted">
        {productHeadName ? `${productHeadName} · ` : ""}qty {quantity ?? MISSING} {unitName ?? ""}
      </span>
    </span>
  );
}

/** What every invited supplier quoted for the enquiry's lines, the cheapest net rate marked. */
export function SupplierComparisonModal({ sourceEnquiryId, sourceEnquiryProductOid, products, res }: SupplierComparisonModalProps) {
  const navigate = useNavigate();
  const [lineId, setLineId] = useState(sourceEnquiryProductOid ?? ALL_PRODUCTS);
  const { items, loading, markClosed } = useCurrentReply<ComparisonProduct>(`${sourceEnquiryId}|${lineId}`, async () => {
    const reply = await sendRequest(supplierComparisonRequest, { sourceEnquiryId, sourceEnquiryProductOid: lineId || null });
    return reply.ok ? reply.data.products : [];
  });
  const close = () => {
    markClosed();
    res();
  };

  const rows = comparisonRows(items);
  const columns: ColumnDescriptor<ComparisonRow>[] = [
    { key: "product", label: "Product", render: (row) => <ProductCell row={row} /> },
    {
      key: "supplier",
      label: "Supplier",
      render: (row) => (
        <span className="flex flex-col">
          <span>{row.supplierName || MISSING}</span>
          {row.contactPersonName ? <span className="text-xs text-muted">{row.contactPersonName}</span> : null}
        </span>
      ),
    },
    { key: "status", label: "Status", render: (row) => <StatusOf status={row.status} /> },
    { key: "rate", label: "Rate", render: (row) => rupees(row.rate) },
    { key: "tax", label: "Tax %", render: (row) => (typeof row.taxRatePercent === "number" ? `${row.taxRatePercent}%` : MISSING) },
    {
      key: "discount",
      label: "Disc %",
      render: (row) => (typeof row.discountPercent === "number" && row.discountPercent > 0 ? `${row.discountPercent}%` : MISSING),
    },
    {
      key: "total",
      label: "Total",
      render: (row) => (
        <span data-lowest={row.isLowest || undefined} className={row.isLowest ? "font-bold text-emerald-600" : undefined}>
          {rupees(row.totalInclTax)}
        </span>
      ),
    },
    {
      key: "view",
      label: "View",
      render: (row) => (
        <Button
          size="sm"
          variant="secondary"
          onPress={() => navigate(`/procurement/event/${encodeURIComponent(row.eventId)}/vendor/${encodeURIComponent(row.invitationId)}`)}
        >
          View
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-3 p-4">
      <header className="flex items-center justify-between gap-2">
        <h2 className="text-lg font-semibold">Supplier Comparison</h2>
        <Button variant="secondary" onPress={close}>
          Close
        </Button>
      </header>
      <label className="flex items-center gap-2 text-sm">
        Product
        <select
          aria-label="Product"
          className="h-9 rounded-lg border border-border bg-field px-2"
          value={lineId}
          onChange={(event) => setLineId(event.target.value)}
        >
          <option value={ALL_PRODUCTS}>All Products</option>
          {products
            .filter((line) => line._id)
            .map((line) => (
              <option key={line._id} value={line._id}>
                {line.nameOfProductCode || line.idOfProductCode || "Product"}
              </option>
            ))}
        </select>
      </label>
      {loading ? (
        <CenteredLoader />
      ) : rows.length === 0 ? (
        <p>No suppliers were invited for products from this enquiry.</p>
      ) : (
        <DataTable id="enquiry-supplier-comparison" columns={columns} data={rows} keyExtractor={(row) => row.key} emptyMessage="No data." />
      )}
    </div>
  );
}

import { supplierComparisonRequest, type ComparedLine } from "@vornhal/model/requests";
import { useEffect, useState, type ReactNode } from "react";
import { useNavigate } from "react-router-dom";
import { sendRequest } from "@/core/service";
import { formatDate, formatRupeesTwoDecimals, MISSING } from "@/shared/format";
import { Button, CloseFooter, ToneText } from "@/shared/kit";
import { DataTable, TableControllerProvider, TableUIDropdown, type ColumnDescriptor } from "@/shared/table";
import { isQuoted, landedCost, lowestLandedCost, marginFigures, type ComparedSupplier } from "./supplierComparison";

export type LineSupplierComparisonModalProps = {
  sourceEnquiryId: string;
  sourceEnquiryProductOid: string;
  idOfProductCode: string;
  applyRate: (rate: number) => void;
  close: () => void;
};

const TABLE_ID = "edit-page-supplier-cs-modal-table";
const statusText: Record<string, string> = { pending: "Awaiting Quote", "no-bid": "No Bid" };
const percentText = (value: number | null | undefined, dashWhenZero = false) =>
  typeof value === "number" && !(dashWhenZero && value === 0) ? `${value}%` : MISSING;

function submittedText(supplier: ComparedSupplier) {
  if (!supplier.submittedAt) return "";
  const by = supplier.submittedByName ? ` (@${supplier.submittedByName})` : "";
  return `${formatDate(supplier.submittedAt)} via ${supplier.submittedVia || "staff"}${by}`;
}

function Details({ supplier }: { supplier: ComparedSupplier }) {
  if (!isQuoted(supplier)) return <p className="p-2 text-sm text-muted">This supplier has not submitted a quotation yet.</p>;
  const entries: Array<[string, ReactNode]> = [
    ["Make Offered", supplier.makeOffered],
    ["Delivery Days", supplier.deliveryDays != null ? `${supplier.deliveryDays} days` : ""],
    ["Offer Date", supplier.dateOfOffer ? formatDate(supplier.dateOfOffer) : ""],
    ["Submitted", submittedText(supplier)],
    ["Validity", supplier.validityDays != null ? `${supplier.validityDays} days` : ""],
    ["Currency", supplier.currency && supplier.currency !== "INR" ? supplier.currency : ""],
    ["Payment Terms", supplier.paymentTerms],
    ["Remarks", supplier.remarks],
    ["Notes", supplier.quotationNotes],
    ["Contact Email", supplier.contactPersonEmail],
  ];
  const shown = entries.filter(([, value]) => value !== undefined && value !== null && value !== "");
  if (shown.length === 0) return <p className="p-2 text-sm text-muted">No additional details available.</p>;
  return (
    <dl className="grid grid-cols-2 gap-x-4 gap-y-1 p-2 text-sm">
      {shown.map(([label, value]) => (
        <div key={label} className="flex gap-2">
          <dt className="text-muted">{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

/** The suppliers' quotations for one enquiry line, with a selling rate derived from a margin. */
export function LineSupplierComparisonModal({
  sourceEnquiryId,
  sourceEnquiryProductOid,
  idOfProductCode,
  applyRate,
  close,
}: LineSupplierComparisonModalProps) {
  const navigate = useNavigate();
  const [product, setProduct] = useState<ComparedLine | null | undefined>(undefined);
  const [margin, setMargin] = useState(0);
  useEffect(() => {
    let active = true;
    void sendRequest(supplierComparisonRequest, { sourceEnquiryId, sourceEnquiryProductOid, idOfProductCode }).then(
      (result) => active && setProduct(result.ok ? (result.data.products[0] ?? null) : null),
    );
    return () => {
      active = false;
    };
  }, [sourceEnquiryId, sourceEnquiryProductOid, idOfProductCode]);

  const suppliers = product?.suppliers ?? [];
  const lowest = lowestLandedCost(suppliers);
  const quantity = product?.quantity ?? 0;
  const profit = (supplier: ComparedSupplier) => marginFigures(supplier.rate, margin, quantity);

  const columns: ColumnDescriptor<ComparedSupplier>[] = [
    {
      key: "supplier",
      label: "Supplier",
      render: (s) => (
        <span className="flex flex-col">
          <span>{s.supplierName || MISSING}</span>
          {s.contactPersonName ? <span className="text-xs text-muted">{s.contactPersonName}</span> : null}
        </span>
      ),
    },
    { key: "status", label: "Status", render: (s) => statusText[s.status] ?? "Quoted" },
    { key: "rate", label: "Rate", render: (s) => (isQuoted(s) ? formatRupeesTwoDecimals(s.rate) : MISSING) },
    { key: "tax", label: "Tax %", render: (s) => (isQuoted(s) ? percentText(s.taxRatePercent) : MISSING) },
    { key: "discount", label: "Disc %", render: (s) => (isQuoted(s) ? percentText(s.discountPercent, true) : MISSING) },
    {
      key: "total",
      label: "Total",
      render: (s) => {
        const cost = landedCost(s);
        const best = cost !== undefined && lowest !== undefined && cost === lowest;
        return (
          <ToneText tone={best ? "success" : null} className={best ? "font-bold" : undefined}>
            {isQuoted(s) ? formatRupeesTwoDecimals(s.totalInclTax) : MISSING}
          </ToneText>
        );
      },
    },
    ...(margin > 0
      ? ([
          {
            key: "yourRate",
            label: "Your Rate",
            render: (s) => {
              const figures = profit(s);
              if (!figures) return MISSING;
              return (
                <button
                  type="button"
                  className="font-semibold text-accent underline"
                  onClick={() => {
                    applyRate(figures.yourRate);
                    close();
                  }}
                >
                  {formatRupeesTwoDecimals(figures.yourRate)}
                </button>
              );
            },
          },
          { key: "profitPerPiece", label: "Profit / pc", render: (s) => formatRupeesTwoDecimals(profit(s)?.perPiece) },
          { key: "totalProfit", label: "Total Profit", render: (s) => formatRupeesTwoDecimals(profit(s)?.total) },
        ] satisfies ColumnDescriptor<ComparedSupplier>[])
      : []),
    {
      key: "view",
      label: "View",
      render: (s) => (
        <Button size="sm" variant="secondary" onPress={() => navigate(`/procurement/event/${s.eventId}/vendor/${s.invitationId}`)}>
          View
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-3 p-4">
      <header>
        <h2 className="text-lg font-semibold">Supplier Comparison</h2>
        {product ? (
          <p className="text-sm text-muted">
            {product.productCodeName} {product.productHeadName} · qty {quantity} {product.unitName}
          </p>
        ) : null}
      </header>
      {product === undefined ? (
        <p className="text-muted">Loading…</p>
      ) : suppliers.length === 0 ? (
        <p>No suppliers were invited for this product.</p>
      ) : (
        <TableControllerProvider>
          <div className="flex justify-end">
            <TableUIDropdown idOfTable={TABLE_ID} hiddenKeys={["view"]} />
          </div>
          <DataTable
            id={TABLE_ID}
            columns={columns}
            data={suppliers}
            keyExtractor={(s) => s.invitationId}
            expandedRowRenderer={(s) => <Details supplier={s} />}
          />
        </TableControllerProvider>
      )}
      <label className="flex items-center gap-2 text-sm">
        Profit Margin %
        <input
          type="number"
          min={0}
          max={100}
          aria-label="Profit Margin %"
          className="h-9 w-24 rounded-lg border border-border bg-field px-2"
          value={margin}
          onChange={(event) => setMargin(Math.min(100, Math.max(0, Number(event.target.value) || 0)))}
        />
      </label>
      <CloseFooter onClose={close} />
    </div>
  );
}

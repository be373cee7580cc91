import { Tooltip } from "@heroui/react";
import { formatCurrency, formatDate, formatNumber, MISSING } from "@/shared/format";
import { SafeHtml, TruncatedTooltip } from "@/shared/kit";
import type { AnalyticsColumn } from "@/features/sales";
import type { CheapestSupplier, PurchaseRow, QuoteRow, SoldRow } from "./analyticsRows";

type Col<Row> = AnalyticsColumn<Row>;

const qty = (quantity: number | undefined, unit: string | undefined) => `${formatNumber(quantity)}${unit ? ` ${unit}` : ""}`;

/** A cell that shows a stored HTML description under a heading when hovered. */
export function DescribedCell({ text, description }: { text: string; description: string | undefined }) {
  if (!description) return <span>{text}</span>;
  return (
    <Tooltip delay={0} closeDelay={0}>
      <Tooltip.Trigger className="cursor-default text-left underline decoration-dotted">{text}</Tooltip.Trigger>
      <Tooltip.Content className="max-w-[24rem]">
        <p className="text-xs font-semibold">Quoted Description</p>
        <SafeHtml html={description} />
      </Tooltip.Content>
    </Tooltip>
  );
}

/** A PO number: up to 8 characters whole, longer ones as 7 and "…" with the whole number on hover. */
export const PoNumberCell = ({ value }: { value: string | undefined }) => (
  <TruncatedTooltip text={value} max={(value ?? "").trim().length <= 8 ? 8 : 7} />
);

/** With the code cleared, each table leads with the code. */
export const withCode = <Row extends { codeName?: string }>(columns: Col<Row>[], showCode: boolean): Col<Row>[] =>
  showCode ? [{ key: "code", label: "Code", render: (row) => row.codeName || MISSING }, ...columns] : columns;

export const purchaseColumns: Col<PurchaseRow>[] = [
  { key: "supplier", label: "Supplier", render: (row) => row.supplierName || "(removed)" },
  { key: "rate", label: "Rate", align: "right", render: (row) => formatCurrency(row.pricePerUnit) },
  { key: "qty", label: "Qty", align: "right", render: (row) => qty(row.quantity, row.unit) },
  { key: "invoice", label: "Invoice", render: (row) => row.invoiceNo || MISSING },
  { key: "date", label: "Date", render: (row) => formatDate(row.invoiceDate) },
];

export const cheapestColumns: Col<CheapestSupplier>[] = [
  { key: "supplier", label: "Supplier", render: (row) => row.supplierName || "(removed)" },
  { key: "minRate", label: "Min Rate", align: "right", render: (row) => formatCurrency(row.minRate) },
  { key: "last", label: "Last Purchase", render: (row) => formatDate(row.lastInvoiceDate) },
];

export const quoteColumns: Col<QuoteRow>[] = [
  { key: "supplier", label: "Supplier", render: (row) => <DescribedCell text={row.supplierName || "(removed)"} description={row.description} /> },
  { key: "rate", label: "Rate", align: "right", render: (row) => formatCurrency(row.rate) },
  { key: "qty", label: "Qty", align: "right", render: (row) => qty(row.quantity, row.unit) },
  { key: "make", label: "Make", render: (row) => row.make || MISSING },
  { key: "date", label: "Date", render: (row) => formatDate(row.submittedAt) },
  { key: "by", label: "By", render: (row) => row.uploadedBy || MISSING },
];

/** The head-wide quote overview leads with the code, which shows the description when hovered. */
export const quoteOverviewColumns: Col<QuoteRow>[] = [
  { key: "code", label: "Code", render: (row) => <DescribedCell text={row.codeName || MISSING} description={row.description} /> },
  ...quoteColumns,
];

const dateCol: Col<SoldRow> = { key: "date", label: "Date", render: (row) => formatDate(row.dateOfEnquiry) };
const rateCol: Col<SoldRow> = { key: "rate", label: "Rate", align: "right", render: (row) => formatCurrency(row.pricePerUnit) };
const qtyCol: Col<SoldRow> = { key: "qty", label: "Qty", align: "right", render: (row) => formatNumber(row.quantity) };
const enqCol: Col<SoldRow> = { key: "enq", label: "Enq #", render: (row) => row.enquiryNo || MISSING };
const customerCol: Col<SoldRow> = { key: "customer", label: "Customer", render: (row) => row.customerName || MISSING };

export const customerOrderColumns: Col<SoldRow>[] = [
  enqCol,
  dateCol,
  rateCol,
  qtyCol,
  { key: "po", label: "PO #", render: (row) => row.poNumber || MISSING },
  { key: "poDate", label: "PO Date", render: (row) => formatDate(row.poDate) },
];

export const customerQuotationColumns: Col<SoldRow>[] = [
  {
    key: "type",
    label: "Type",
    render: (row) => (row.source === "order" ? <span className="text-success">Order</span> : `Enq (${row.currentStatus ?? MISSING})`),
  },
  enqCol,
  dateCol,
  rateCol,
  qtyCol,
];

export const otherOrderColumns: Col<SoldRow>[] = [
  customerCol,
  dateCol,
  rateCol,
  qtyCol,
  { key: "po", label: "PO #", render: (row) => <PoNumberCell value={row.poNumber} /> },
];

export const stateColumns: Col<{ state: string; avgRate: number; sampleCount: number }>[] = [
  { key: "state", label: "State" },
  { key: "avg", label: "Avg Rate", align: "right", render: (row) => formatCurrency(row.avgRate) },
  { key: "samples", label: "Sample Size", align: "right", render: (row) => formatNumber(row.sampleCount) },
];

const lostTail: Col<SoldRow>[] = [dateCol, { ...rateCol, label: "Quoted Rate" }, qtyCol];
export const lostToCustomerColumns: Col<SoldRow>[] = [
  { key: "enq", label: "Enq #", render: (row) => <DescribedCell text={row.enquiryNo || MISSING} description={row.description} /> },
  ...lostTail,
];
export const lostToOthersColumns: Col<SoldRow>[] = [customerCol, ...lostTail];

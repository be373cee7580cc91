import { formatCurrency, formatDate, formatNumber } from "@/shared/format";
import type { AnalyticsColumn } from "@/features/sales";
import type { PurchaseRow, SaleRow } from "./stockAnalyticsTypes";
import { TradePartyCell } from "./TradePartyCell";

type Line = SaleRow | PurchaseRow;

const figures = <Row extends Line>(): AnalyticsColumn<Row>[] => [
  { key: "price", label: "Price/Unit", align: "right", render: (row) => formatCurrency(row.pricePerUnit) },
  { key: "total", label: "Total", align: "right", render: (row) => formatCurrency(row.totalAmount) },
  { key: "poDate", label: "PO Date", render: (row) => formatDate(row.poDate) },
];

const quantity = <Row extends Line>(): AnalyticsColumn<Row> => ({ key: "qty", label: "Qty", align: "right", render: (row) => formatNumber(row.qty) });

export const saleColumns: AnalyticsColumn<SaleRow>[] = [
  {
    key: "customer",
    label: "Customer",
    render: (row) => <TradePartyCell name={row.customerName} description={row.description} hsnCode={row.hsnCode} makeNames={row.makeNames} />,
  },
  quantity(),
  { key: "unit", label: "Unit", render: (row) => row.unit || "—" },
  ...figures<SaleRow>(),
];

export const purchaseColumns: AnalyticsColumn<PurchaseRow>[] = [
  {
    key: "supplier",
    label: "Supplier",
    render: (row) => <TradePartyCell name={row.supplierName} description={row.description} hsnCode={row.hsnCode} makeNames={row.makeNames} />,
  },
  quantity(),
  ...figures<PurchaseRow>(),
];

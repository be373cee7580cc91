import type { AnalyticsColumn, AnalyticsRowAction } from "@/features/sales";
import type { PurchaseRow, SaleRow } from "./stockAnalyticsTypes";
import { TradeTable } from "./TradeTable";
import { TradeTrendChart, type TradeTrendChartProps } from "./TradeTrendChart";

export type TradeTableSetup<Row> = { title: string; subtitle: string; rows: Row[] | undefined; emptyHint: string };

export type TradePanelProps<Row extends SaleRow | PurchaseRow> = {
  chart: TradeTrendChartProps;
  tables: TradeTableSetup<Row>[];
  columns: AnalyticsColumn<Row>[];
  view: AnalyticsRowAction<Row>;
};

/** Sales or purchases of the code: the monthly trend over its tables of lines. */
export function TradePanel<Row extends SaleRow | PurchaseRow>({ chart, tables, columns, view }: TradePanelProps<Row>) {
  return (
    <div className="flex flex-col gap-4">
      <TradeTrendChart {...chart} />
      {tables.map((table) => (
        <TradeTable key={table.title} {...table} columns={columns} view={view} />
      ))}
    </div>
  );
}

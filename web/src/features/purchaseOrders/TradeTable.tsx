import { AnalyticsTable, type AnalyticsColumn, type AnalyticsRowAction } from "@/features/sales";
import type { PurchaseRow, SaleRow } from "./stockAnalyticsTypes";

export type TradeTableProps<Row extends SaleRow | PurchaseRow> = {
  title: string;
  subtitle: string;
  rows: Row[] | undefined;
  columns: AnalyticsColumn<Row>[];
  emptyHint: string;
  view: AnalyticsRowAction<Row>;
};

/** A table of sold or ordered lines with the row's "view" action; a document may hold the code on several lines. */
export function TradeTable<Row extends SaleRow | PurchaseRow>({ title, subtitle, rows = [], columns, emptyHint, view }: TradeTableProps<Row>) {
  return (
    <AnalyticsTable
      title={title}
      subtitle={subtitle}
      rows={rows}
      columns={columns}
      rowActions={[view]}
      rowKey={(row) => `${row._sourceId}:${rows.indexOf(row)}`}
      emptyHint={emptyHint}
    />
  );
}

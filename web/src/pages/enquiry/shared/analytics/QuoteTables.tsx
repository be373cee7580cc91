import { AnalyticsTable } from "@/features/sales";
import type { AnalyticsActionSets } from "./analyticsActions";
import { quoteColumns } from "./analyticsColumns";
import type { QuoteFigures } from "./analyticsRows";

/** The three supplier quote tables of one code. */
export function QuoteTables({ figures, act }: { figures: QuoteFigures; act: AnalyticsActionSets }) {
  return (
    <>
      <AnalyticsTable
        title="Latest Prices by Supplier"
        subtitle="Most recent rates suppliers quoted us (top 5)"
        rows={figures.latest ?? []}
        columns={quoteColumns}
        rowActions={act.quote}
        rowKey={(row) => row._id}
      />
      <AnalyticsTable
        title="Top Quoted Rates"
        subtitle="Highest rates suppliers quoted (top 5)"
        rows={figures.topRates ?? []}
        columns={quoteColumns}
        rowActions={act.quote}
        rowKey={(row) => row._id}
      />
      <AnalyticsTable
        title="By Supplier"
        subtitle="Each supplier's most recent quote for this product"
        rows={figures.perSupplier ?? []}
        columns={quoteColumns}
        rowActions={act.quote}
        rowKey={(row) => row._id}
      />
    </>
  );
}

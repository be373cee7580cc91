import { AnalyticsTable } from "@/features/sales";
import type { AnalyticsActionSets } from "./analyticsActions";
import { cheapestColumns, purchaseColumns } from "./analyticsColumns";
import type { CostFigures } from "./analyticsRows";

/** The three purchase tables of one code. */
export function CostTables({ figures, act }: { figures: CostFigures; act: AnalyticsActionSets }) {
  return (
    <>
      <AnalyticsTable
        title="Top Purchase Rates"
        subtitle="Highest prices we've paid for this product (top 5)"
        rows={figures.topRates ?? []}
        columns={purchaseColumns}
        rowActions={act.purchase}
        rowKey={(row) => row._id}
      />
      <AnalyticsTable
        title="Latest Purchases"
        subtitle="Most recent invoices first (top 5)"
        rows={figures.latest ?? []}
        columns={purchaseColumns}
        rowActions={act.purchase}
        rowKey={(row) => row._id}
      />
      <AnalyticsTable
        title="Cheapest Supplier"
        subtitle="Lowest rate we've ever bought at, per supplier"
        rows={figures.cheapestSupplier ?? []}
        columns={cheapestColumns}
        rowActions={act.cheapest}
        rowKey={(row) => row.supplierId}
      />
    </>
  );
}

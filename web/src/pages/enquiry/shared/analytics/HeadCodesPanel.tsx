import { useState } from "react";
import { ProductCodeSearch } from "@/features/masterRecords";
import { AnalyticsTable } from "@/features/sales";
import type { AnalyticsActionSets } from "./analyticsActions";
import { purchaseColumns, quoteOverviewColumns, withCode } from "./analyticsColumns";
import type { CostFigures, PurchaseRow, QuoteFigures, QuoteRow } from "./analyticsRows";
import { CostTables } from "./CostTables";
import { PanelState } from "./PanelState";
import { QuoteTables } from "./QuoteTables";
import { useProductAnalytics } from "./useProductAnalytics";

type Kind = "head-codes-purchase" | "head-codes-quotation";

const overviewText = {
  "head-codes-purchase": [
    ["Latest Purchases", "Most recent purchase of each code in this head"],
    ["Top Purchase Rates", "Highest price we've paid for each code in this head"],
  ],
  "head-codes-quotation": [
    ["Latest Quotes", "Most recent supplier quote for each code in this head"],
    ["Top Quoted Rates", "Highest rate suppliers quoted for each code in this head"],
  ],
} as const;

/** "Rel Cost" and "Rel Enq": every code of the head at a glance, or one code in depth. */
export function HeadCodesPanel({ kind, headId, act }: { kind: Kind; headId: string; act: AnalyticsActionSets }) {
  const [codeId, setCodeId] = useState("");
  const state = useProductAnalytics(kind, { productHeadId: headId, productCodeIds: codeId ? [codeId] : [] });
  const [[latestTitle, latestHint], [topTitle, topHint]] = overviewText[kind];
  const isPurchase = kind === "head-codes-purchase";
  return (
    <div className="flex flex-col gap-3">
      <ProductCodeSearch
        label="Deep-dive a code in this head"
        placeholder="Search a product code (leave empty for all)…"
        headId={headId}
        value={codeId}
        onChange={setCodeId}
      />
      <PanelState state={state}>
        {(reply) =>
          reply.mode === "overview" ? (
            isPurchase ? (
              <>
                <AnalyticsTable
                  title={latestTitle}
                  subtitle={latestHint}
                  rows={reply.latestByCode as PurchaseRow[]}
                  columns={withCode(purchaseColumns, true)}
                  rowActions={act.purchase}
                  rowKey={(row) => row._id}
                />
                <AnalyticsTable
                  title={topTitle}
                  subtitle={topHint}
                  rows={reply.topByCode as PurchaseRow[]}
                  columns={withCode(purchaseColumns, true)}
                  rowActions={act.purchase}
                  rowKey={(row) => row._id}
                />
              </>
            ) : (
              <>
                <AnalyticsTable
                  title={latestTitle}
                  subtitle={latestHint}
                  rows={reply.latestByCode as QuoteRow[]}
                  columns={quoteOverviewColumns}
                  rowActions={act.quote}
                  rowKey={(row) => row._id}
                />
                <AnalyticsTable
                  title={topTitle}
                  subtitle={topHint}
                  rows={reply.topByCode as QuoteRow[]}
                  columns={quoteOverviewColumns}
                  rowActions={act.quote}
                  rowKey={(row) => row._id}
                />
              </>
            )
          ) : (
            reply.details.map((code) => (
              <section key={code.codeId} className="flex flex-col gap-3">
                <h3 className="font-semibold">{code.codeName}</h3>
                {isPurchase ? <CostTables figures={code as CostFigures} act={act} /> : <QuoteTables figures={code as QuoteFigures} act={act} />}
              </section>
            ))
          )
        }
      </PanelState>
    </div>
  );
}

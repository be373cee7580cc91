import { useState } from "react";
import { ProductCodeSearch } from "@/features/masterRecords";
import { formatNumber } from "@/shared/format";
import { AnalyticsTable, PoDocumentsButton } from "@/features/sales";
import type { AnalyticsActionSets } from "./analyticsActions";
import {
  customerOrderColumns,
  customerQuotationColumns,
  lostToCustomerColumns,
  lostToOthersColumns,
  otherOrderColumns,
  stateColumns,
  withCode,
} from "./analyticsColumns";
import { soldRowKey, type SoldRow } from "./analyticsRows";
import type { AnalyticsBody, AnalyticsQuery } from "./analyticsRequests";
import { openPoFile } from "./openPoFile";
import { PanelState } from "./PanelState";
import { useProductAnalytics } from "./useProductAnalytics";

type SalesKind = "won-customer" | "won-others" | "lost-customer" | "lost-others";
type PanelProps = { query: AnalyticsQuery; act: AnalyticsActionSets };

/** The won and lost tabs start at the line's code; cleared, they ask about the whole head. */
function useCodeChoice(query: AnalyticsQuery) {
  const [codeId, setCodeId] = useState(query.productCodeId ?? "");
  const { productCodeId: _lineCode, ...headWide } = query;
  const scoped: AnalyticsQuery = codeId ? { ...headWide, productCodeId: codeId } : headWide;
  const picker = (
    <ProductCodeSearch
      label="Product Code"
      placeholder="Clear (✕) to include all codes in this head…"
      headId={query.productHeadId}
      value={codeId}
      onChange={setCodeId}
    />
  );
  return { scoped, showCode: !codeId, picker };
}

function useSalesPanel<K extends SalesKind>(kind: K, query: AnalyticsQuery) {
  const choice = useCodeChoice(query);
  return { ...choice, state: useProductAnalytics(kind, choice.scoped as AnalyticsBody<K>) };
}

export function WonCustomerPanel({ query, act }: PanelProps) {
  const { picker, showCode, state } = useSalesPanel("won-customer", query);
  return (
    <div className="flex flex-col gap-3">
      {picker}
      <PanelState state={state}>
        {(data) => (
          <>
            <div className="flex items-center gap-3 rounded-xl border border-border p-3">
              <span className="text-2xl font-semibold">{formatNumber(data.winRate?.pct ?? 0)}%</span>
              <span className="flex flex-col text-sm">
                <span>Win-rate with this customer</span>
                <span className="text-muted">{`${data.winRate?.won ?? 0} won / ${data.winRate?.lost ?? 0} lost (incl. regret)`}</span>
              </span>
            </div>
            <AnalyticsTable
              title="Orders Arrived from Customer"
              subtitle="Confirmed POs received — top 30 latest first"
              rows={data.ordersFromCustomer ?? []}
              columns={withCode(
                [
                  ...customerOrderColumns,
                  { key: "poFile", label: "PO File", render: (row) => (row.poDocumentIds?.length ? <PoFile row={row} /> : "—") },
                ],
                showCode,
              )}
              rowActions={act.customerOrder}
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="All Quotations to Customer"
              subtitle="Every quote made (any status) — top 30 latest first"
              rows={(data.allQuotationsToCustomer ?? []).filter((row) => row.source !== "order")}
              columns={withCode(customerQuotationColumns, showCode)}
              rowActions={act.customerQuotation}
              rowKey={soldRowKey}
            />
          </>
        )}
      </PanelState>
    </div>
  );
}

const PoFile = ({ row }: { row: SoldRow }) => (
  <PoDocumentsButton source="order" parentId={row._id} poDocumentIds={row.poDocumentIds} openFile={openPoFile} />
);

export function WonOthersPanel({ query, act }: PanelProps) {
  const { picker, showCode, state } = useSalesPanel("won-others", query);
  return (
    <div className="flex flex-col gap-3">
      {picker}
      <PanelState state={state}>
        {(data) => (
          <>
            <AnalyticsTable
              title="All Orders Date-wise"
              subtitle="Confirmed orders from other customers — top 30 latest first"
              rows={data.allOrders ?? []}
              columns={withCode(otherOrderColumns, showCode)}
              rowActions={act.otherOrder}
              actionsGrid
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="Top Highest Sell Rates"
              subtitle="Ceiling reference — what we've sold this for at the high end (top 10)"
              rows={data.topRates ?? []}
              columns={withCode(otherOrderColumns, showCode)}
              rowActions={act.otherOrder}
              actionsGrid
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="State-wise Average Sell Rate"
              subtitle="Geographic pricing band across other customers"
              rows={data.stateAvg ?? []}
              columns={stateColumns}
              rowKey={(row) => row.state}
            />
          </>
        )}
      </PanelState>
    </div>
  );
}

export function LostCustomerPanel({ query, act }: PanelProps) {
  const { picker, showCode, state } = useSalesPanel("lost-customer", query);
  const columns = withCode(lostToCustomerColumns, showCode);
  return (
    <div className="flex flex-col gap-3">
      {picker}
      <PanelState state={state}>
        {(data) => (
          <>
            <AnalyticsTable
              title="Quoted but Lost to Customer"
              subtitle="Customer received our quote and chose someone else"
              rows={data.lostToCustomer ?? []}
              columns={columns}
              rowActions={act.lost}
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="Regretted (We Declined to Quote)"
              subtitle="Enquiries we explicitly declined — different signal from lost"
              rows={data.regretToCustomer ?? []}
              columns={columns}
              rowActions={act.lost}
              rowKey={soldRowKey}
            />
          </>
        )}
      </PanelState>
    </div>
  );
}

export function LostOthersPanel({ query, act }: PanelProps) {
  const { picker, showCode, state } = useSalesPanel("lost-others", query);
  const columns = withCode(lostToOthersColumns, showCode);
  return (
    <div className="flex flex-col gap-3">
      {picker}
      <PanelState state={state}>
        {(data) => (
          <>
            <AnalyticsTable
              title="Quoted but Lost to Other Customers"
              subtitle="Quotes other customers rejected — what others wouldn't pay"
              rows={data.lostToOthers ?? []}
              columns={columns}
              rowActions={act.lost}
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="Highest Lost Quotes"
              subtitle="Top 10 by quoted rate — even cheap might not have won; explore why"
              rows={data.highestLost ?? []}
              columns={columns}
              rowActions={act.lost}
              rowKey={soldRowKey}
            />
            <AnalyticsTable
              title="Regretted to Others (We Declined)"
              subtitle="Enquiries from other customers we declined to quote"
              rows={data.regretToOthers ?? []}
              columns={columns}
              rowActions={act.lost}
              rowKey={soldRowKey}
            />
          </>
        )}
      </PanelState>
    </div>
  );
}

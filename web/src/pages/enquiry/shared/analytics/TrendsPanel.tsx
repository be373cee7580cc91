import { Bar, CartesianGrid, ComposedChart, Legend, Line, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { formatCurrency, formatNumber, MISSING } from "@/shared/format";
import { AnalyticsTable } from "@/features/sales";
import type { AnalyticsQuery, AnalyticsReply } from "./analyticsRequests";
import { PanelState } from "./PanelState";
import { useProductAnalytics } from "./useProductAnalytics";

type Month = AnalyticsReply<"trends">["monthly"][number];

const rateTone = (pct: number) => (pct >= 50 ? "text-success" : pct >= 25 ? "text-warning" : "text-danger");

function WinRateCell({ month }: { month: Month }) {
  if (month.won + month.lost === 0) return <span>{MISSING}</span>;
  const pct = month.winRatePct ?? Math.round((month.won / (month.won + month.lost)) * 100);
  return <span className={rateTone(pct)}>{pct}%</span>;
}

export function TrendsPanel({ query }: { query: AnalyticsQuery }) {
  const state = useProductAnalytics("trends", query);
  return (
    <PanelState state={state}>
      {(data) => (
        <div className="flex flex-col gap-3">
          <AnalyticsTable
            title="Monthly Win-Rate"
            subtitle="Last 12 months — orders won vs enquiries lost (incl. regret)"
            rows={data.monthly ?? []}
            columns={[
              { key: "label", label: "Month" },
              { key: "won", label: "Orders", align: "right" },
              { key: "lost", label: "Lost", align: "right" },
              { key: "rate", label: "Win-rate", align: "right", render: (month) => <WinRateCell month={month} /> },
            ]}
            rowKey={(month) => month.key}
          />
          <section aria-label="Win-Rate Trend" className="flex flex-col gap-1">
            <h3 className="text-sm font-semibold">Win-Rate Trend</h3>
            <p className="text-xs text-muted">Orders vs lost per month, with win-rate overlay</p>
            <div className="h-64 w-full">
              <ResponsiveContainer width="100%" height="100%">
                <ComposedChart data={data.monthly ?? []}>
                  <CartesianGrid strokeDasharray="3 3" />
                  <XAxis dataKey="label" />
                  <YAxis yAxisId="count" allowDecimals={false} />
                  <YAxis yAxisId="pct" orientation="right" domain={[0, 100]} unit="%" />
                  <Tooltip />
                  <Legend />
                  <Bar yAxisId="count" dataKey="won" name="Orders" fill="var(--color-success, #16a34a)" />
                  <Bar yAxisId="count" dataKey="lost" name="Lost" fill="var(--color-danger, #dc2626)" />
                  <Line yAxisId="pct" dataKey="winRatePct" name="Win-rate" stroke="var(--color-accent, #2563eb)" connectNulls />
                </ComposedChart>
              </ResponsiveContainer>
            </div>
          </section>
          <AnalyticsTable
            title="Top Customers by Volume"
            subtitle="Most quantity ordered in the last 12 months (top 10)"
            rows={data.topCustomers ?? []}
            columns={[
              { key: "customer", label: "Customer", render: (row) => row.customerName || MISSING },
              { key: "qty", label: "Total Qty", align: "right", render: (row) => formatNumber(row.totalQty) },
              { key: "value", label: "Total Value", align: "right", render: (row) => formatCurrency(row.totalValue) },
            ]}
            rowKey={(row) => row.customerId}
          />
        </div>
      )}
    </PanelState>
  );
}

import { formatCurrency, formatNumber } from "@/shared/format";
import { DataTable, TableControllerProvider, type ColumnDescriptor } from "@/shared/table";
import type { CodePosition, StockFigures } from "./stockAnalyticsTypes";

const siblingColumns: ColumnDescriptor<CodePosition>[] = [
  { key: "codeName", label: "Code", render: (code) => code.codeName || "—" },
  { key: "currentStock", label: "Current Stock", labelDirection: "right", render: (code) => formatNumber(code.currentStock) },
  { key: "valueExcl", label: "Value (Excl.)", labelDirection: "right", render: (code) => formatCurrency(code.valueExcl) },
  { key: "valueIncl", label: "Value (Incl.)", labelDirection: "right", render: (code) => formatCurrency(code.valueIncl) },
  { key: "pendingArrival", label: "Pending Arrival", labelDirection: "right", render: (code) => formatNumber(code.pendingArrival) },
  { key: "pendingDispatch", label: "Pending Dispatch", labelDirection: "right", render: (code) => formatNumber(code.pendingDispatch) },
];

function Tile({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex flex-col gap-0.5 rounded-xl border border-border p-3">
      <dt className="text-xs text-muted">{label}</dt>
      <dd className="text-lg font-semibold tabular-nums">{value}</dd>
    </div>
  );
}

/** The code's stock, its worth and its pipeline, then every code of its head with the code marked. */
export function StockPanel({ figures, codeName, headName }: { figures: StockFigures; codeName: string; headName: string }) {
  const focused = figures.focusedCode;
  const siblings = figures.siblingCodes ?? [];
  const head = figures.headName || headName;
  const count = `${siblings.length} ${siblings.length === 1 ? "code" : "codes"}`;
  return (
    <div className="flex flex-col gap-4">
      <h3 className="text-base font-semibold">{`${focused?.codeName || codeName} under ${head}`}</h3>
      <dl className="grid grid-cols-2 gap-2 sm:grid-cols-5">
        <Tile label="Current Stock" value={formatNumber(focused?.currentStock ?? 0)} />
        <Tile label="Value (Excl. Tax)" value={formatCurrency(focused?.valueExcl ?? 0)} />
        <Tile label="Value (Incl. Tax)" value={formatCurrency(focused?.valueIncl ?? 0)} />
        <Tile label="Pending Arrival" value={formatNumber(focused?.pendingArrival ?? 0)} />
        <Tile label="Pending Dispatch" value={formatNumber(focused?.pendingDispatch ?? 0)} />
      </dl>
      <section aria-label={`All Codes under ${head}`} className="flex flex-col gap-1">
        <h3 className="text-sm font-semibold">{`All Codes under ${head}`}</h3>
        <p className="text-xs text-muted">{`${count} — focused code highlighted`}</p>
        <TableControllerProvider>
          <DataTable
            id="stock-analytics-siblings"
            columns={siblingColumns}
            data={siblings}
            keyExtractor={(code) => code.codeId}
            emptyMessage="No sibling codes found."
            rowNumberColor={(code) => (code.codeId === focused?.codeId ? "var(--accent)" : undefined)}
          />
        </TableControllerProvider>
      </section>
    </div>
  );
}

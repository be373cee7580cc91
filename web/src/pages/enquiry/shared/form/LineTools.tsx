import { BarChart3, Factory, Table } from "lucide-react";
import type { ReactNode } from "react";
import { MakeSelector } from "@/shared/pickers";

type LineToolsProps = {
  productHead: string;
  makes: string[];
  onMakesChange: (ids: string[]) => void;
  hsnCode: number;
  onAnalytics: () => void;
  /** Only for a stored line of a stored enquiry. */
  onSupplierComparison?: () => void;
};

const toolClass = "inline-flex size-8 items-center justify-center rounded-lg border border-border hover:bg-default";

function Tool({ label, onClick, children }: { label: string; onClick: () => void; children: ReactNode }) {
  return (
    <button type="button" aria-label={label} title={label} className={toolClass} onClick={onClick}>
      {children}
    </button>
  );
}

/** The side column of a line: analytics, makes and HSN, supplier comparison. */
export function LineTools({ productHead, makes, onMakesChange, hsnCode, onAnalytics, onSupplierComparison }: LineToolsProps) {
  return (
    <div className="flex flex-col gap-2">
      <Tool label="Pricing analytics" onClick={onAnalytics}>
        <BarChart3 className="size-4" aria-hidden />
      </Tool>
      <details className="relative">
        <summary
          aria-label="Makes and HSN"
          title="Makes and HSN"
          className={`${toolClass} cursor-pointer list-none ${makes.length === 0 ? "text-danger" : ""}`}
        >
          <Factory className="size-4" aria-hidden />
        </summary>
        <div className="absolute right-0 z-20 mt-1 flex w-80 flex-col gap-2 rounded-xl border border-border bg-overlay p-3 shadow-lg">
          <label className="flex flex-col gap-1 text-sm">
            <span className="font-medium">HSN Code</span>
            <input readOnly value={hsnCode || ""} className="h-9 rounded-lg border border-border bg-field px-2" />
          </label>
          <MakeSelector
            value={makes}
            onChange={onMakesChange}
            productHead={productHead}
            disabledHint={productHead ? undefined : "Choose a category first"}
          />
        </div>
      </details>
      {onSupplierComparison ? (
        <Tool label="Supplier comparison" onClick={onSupplierComparison}>
          <Table className="size-4" aria-hidden />
        </Tool>
      ) : null}
    </div>
  );
}

import { ArrowDown, ArrowUp, BarChart3 } from "lucide-react";
import { forwardRef } from "react";
import { SimpleLexicalEditor, type SimpleLexicalEditorHandle } from "@/features/editors";
import { fieldBoxClass, Labelled } from "@/shared/forms";
import { OneMakePicker } from "@/features/purchaseOrders";

type LineDetailsRowProps = {
  supplierId: string;
  productHead: string;
  make: string[];
  onMakeChange: (ids: string[]) => void;
  hsnCode: number;
  onHsnCodeChange: (code: number) => void;
  hsnLocked: boolean;
  onMoveUp: () => void;
  onMoveDown: () => void;
  /** Absent for users without the right to see product analytics. */
  onAnalytics?: () => void;
  hasCode: boolean;
};

const toolClass = "inline-flex size-8 items-center justify-center rounded-lg border border-border hover:bg-default";

/** The second row of a purchase-order line: description, HSN code, make, moving and analytics. */
export const LineDetailsRow = forwardRef<SimpleLexicalEditorHandle, LineDetailsRowProps>(function LineDetailsRow(props, editor) {
  const { supplierId, productHead, make, onMakeChange, hsnCode, onHsnCodeChange, hsnLocked, onMoveUp, onMoveDown, onAnalytics, hasCode } = props;
  return (
    <div className="grid gap-2 pt-2 md:grid-cols-[minmax(0,3fr)_minmax(0,1fr)_minmax(0,2fr)_auto]">
      <SimpleLexicalEditor ref={editor} placeholder="Enter description here..." />
      <Labelled label="HSN Code">
        <input
          type="number"
          min={0}
          step={1}
          className={fieldBoxClass()}
          value={hsnCode}
          disabled={hsnLocked}
          onChange={(event) => onHsnCodeChange(event.target.value === "" ? 0 : Math.max(0, Math.trunc(Number(event.target.value)) || 0))}
        />
      </Labelled>
      <div className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Make</span>
        <OneMakePicker
          value={make}
          onChange={onMakeChange}
          supplierId={supplierId}
          productHead={productHead}
          hint={productHead ? undefined : "Choose a category first"}
        />
      </div>
      <div className="flex flex-col items-end gap-2">
        <div className="flex gap-1">
          <button type="button" tabIndex={-1} aria-label="Move up" className={toolClass} onClick={onMoveUp}>
            <ArrowUp className="size-4" aria-hidden />
          </button>
          <button type="button" tabIndex={-1} aria-label="Move down" className={toolClass} onClick={onMoveDown}>
            <ArrowDown className="size-4" aria-hidden />
          </button>
        </div>
        {onAnalytics ? (
          <button
            type="button"
            className="inline-flex items-center gap-1 rounded-lg border border-border px-2 py-1 text-sm hover:bg-default disabled:cursor-not-allowed disabled:opacity-50"
            disabled={!hasCode}
            onClick={onAnalytics}
          >
            <BarChart3 className="size-4" aria-hidden />
            View Analatics
          </button>
        ) : null}
      </div>
    </div>
  );
});

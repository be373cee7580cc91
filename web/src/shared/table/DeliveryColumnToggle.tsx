import type { ReactNode } from "react";
import { ColumnToggleList } from "./ColumnToggleList";
import { deliveryIconForColumn } from "./columnIcons";
import { MenuSubmenu } from "./MenuSubmenu";
import { TooltipVisibilitySubmenu } from "./TooltipVisibilitySubmenu";
import type { TooltipKey } from "./useTooltipStore";

/** The delivery pages' column menu (fixed icons), optionally with the tooltip switches. */
export function DeliveryColumnToggle({ tableId, extra, tooltipKeys }: { tableId: string; extra?: ReactNode; tooltipKeys?: TooltipKey[] }) {
  return (
    <div className="flex flex-col">
      <MenuSubmenu label="Toggle Columns" description="Show, hide or reorder table columns">
        <ColumnToggleList
          id={tableId}
          iconFor={(column) => {
            const Icon = deliveryIconForColumn(column.key);
            return <Icon className="size-4" aria-hidden />;
          }}
        />
      </MenuSubmenu>
      {tooltipKeys ? <TooltipVisibilitySubmenu keys={tooltipKeys} /> : null}
      {extra}
    </div>
  );
}

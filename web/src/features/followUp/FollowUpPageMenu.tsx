import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import { MenuEntryText, TableSubmenu, TooltipVisibilitySubmenu, type TooltipKey } from "@/shared/table";

type FollowUpPageMenuProps = {
  /** The table whose columns "Toggle Columns" shows and hides. */
  tableId: string;
  /** What "Refresh" says it reloads. */
  refreshDescription: string;
  /** Hover previews the page can switch off; none leaves that entry out. */
  tooltips?: readonly TooltipKey[];
  onRefresh: () => void;
};

/** A follow-up page's menu: columns, hover previews where it has them, and a reload. */
export function FollowUpPageMenu({ tableId, refreshDescription, tooltips = [], onRefresh }: FollowUpPageMenuProps) {
  return (
    <Popover>
      <Popover.Trigger aria-label="Follow-up menu" className="inline-flex">
        <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <EllipsisVertical className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label="Follow-up menu" className="p-1">
          <TableSubmenu id={tableId} description="Show or hide table columns" />
          {tooltips.length > 0 ? <TooltipVisibilitySubmenu keys={tooltips} /> : null}
          <button
            type="button"
            role="menuitem"
            className="flex w-full items-center rounded-lg px-2 py-2 text-left hover:bg-default/60"
            onClick={onRefresh}
          >
            <MenuEntryText label="Refresh" description={refreshDescription} />
          </button>
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

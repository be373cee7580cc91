import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import { MenuEntryText, TableSubmenu, TooltipVisibilitySubmenu, type TooltipKey } from "@/shared/table";

const followUpTooltips: readonly TooltipKey[] = ["customer", "contactPerson", "product"];

/** The page's menu: columns, hover previews and a reload. */
export function FollowUpPageMenu({ onRefresh }: { onRefresh: () => void }) {
  return (
    <Popover>
      <Popover.Trigger aria-label="Follow-up menu" className="inline-flex">
        <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <EllipsisVertical className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label="Follow-up menu" className="p-1">
          <TableSubmenu id="followup-table" description="Show or hide table columns" />
          <TooltipVisibilitySubmenu keys={followUpTooltips} />
          <button type="button" role="menuitem" className="flex w-full items-center rounded-lg px-2 py-2 text-left hover:bg-default/60" onClick={onRefresh}>
            <MenuEntryText label="Refresh" description="Reload the follow-up list" />
          </button>
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

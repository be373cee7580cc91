import { Popover } from "@heroui/react";
import { Columns3 } from "lucide-react";
import { DeliveryColumnToggle } from "@/shared/table";

/** The header's column menu of a send list's table. */
export function MailSendColumnMenu({ tableId }: { tableId: string }) {
  return (
    <Popover>
      <Popover.Trigger aria-label="Table columns" className="inline-flex">
        <span className="inline-flex items-center gap-2 rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <Columns3 className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[280px]">
        <Popover.Dialog aria-label="Table columns" className="p-1">
          <DeliveryColumnToggle tableId={tableId} />
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

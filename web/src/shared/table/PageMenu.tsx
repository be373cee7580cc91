import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import type { ReactNode } from "react";

export type PageMenuProps = { label: string; children: ReactNode };

/** A page's or dialog's options: a "⋮" button opening its entries below, at the right. */
export function PageMenu({ label, children }: PageMenuProps) {
  return (
    <Popover>
      <Popover.Trigger aria-label={label} className="inline-flex">
        <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <EllipsisVertical className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label={label} className="p-1">
          {children}
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

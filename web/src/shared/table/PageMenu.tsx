import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import { useState, type MouseEvent, type ReactNode } from "react";

export type PageMenuProps = { label: string; children: ReactNode };

/**
 * A page's or dialog's options: a "⋮" button opening its entries below, at the right. Pressing
 * an entry (a "menuitem") closes the menu, so that what the entry opens is not left under it.
 */
export function PageMenu({ label, children }: PageMenuProps) {
  const [isOpen, setOpen] = useState(false);
  const closeOnEntry = (event: MouseEvent<HTMLElement>) => {
    if ((event.target as HTMLElement).closest('[role="menuitem"]')) setOpen(false);
  };
  return (
    <Popover isOpen={isOpen} onOpenChange={setOpen}>
      <Popover.Trigger aria-label={label} className="inline-flex">
        <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <EllipsisVertical className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label={label} className="p-1" onClick={closeOnEntry}>
          {children}
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

import { Popover } from "@heroui/react";
import { SlidersHorizontal } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { TableSubmenu } from "./TableSubmenu";

export type TableUIDropdownProps = {
  idOfTable: string;
  hiddenKeys?: string[];
  icons?: Record<string, ReactNode>;
  label?: string;
  children?: ReactNode;
  placement?: "bottom right" | "bottom left" | "bottom" | "top" | "top right" | "top left";
  popoverClassName?: string;
  trigger?: ReactNode;
};

/** A table's settings menu: the column submenu, then any further items. */
export function TableUIDropdown({
  idOfTable,
  hiddenKeys,
  icons,
  label,
  children,
  placement = "bottom right",
  popoverClassName = "min-w-[260px]",
  trigger,
}: TableUIDropdownProps) {
  return (
    <Popover>
      <Popover.Trigger aria-label="Table settings" className="inline-flex">
        {trigger ?? (
          <span className="inline-flex items-center gap-1.5 rounded-lg border border-border px-3 py-1.5 text-sm hover:bg-default/60">
            <SlidersHorizontal className="size-4" aria-hidden />
          </span>
        )}
      </Popover.Trigger>
      <Popover.Content
        placement={placement.replace(" right", " end").replace(" left", " start") as never}
        className={mergeClassNames(popoverClassName)}
      >
        <Popover.Dialog aria-label="Table settings" className="p-1">
          <TableSubmenu id={idOfTable} hiddenKeys={hiddenKeys} icons={icons} label={label} />
          {children}
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

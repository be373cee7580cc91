import type { ReactNode } from "react";
import { ColumnToggleList } from "./ColumnToggleList";
import { MenuSubmenu } from "./MenuSubmenu";

export type TableSubmenuProps = {
  id: string;
  hiddenKeys?: string[];
  icons?: Record<string, ReactNode>;
  label?: string;
  description?: string;
};

/** The column submenu of a table. */
export function TableSubmenu({
  id,
  hiddenKeys = [],
  icons,
  label = "Toggle Columns",
  description = "Show, hide or reorder table columns",
}: TableSubmenuProps) {
  return (
    <MenuSubmenu label={label} description={description}>
      <ColumnToggleList id={id} hiddenKeys={hiddenKeys} icons={icons} />
    </MenuSubmenu>
  );
}

import { Check, GripVertical } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import type { RegisteredColumn } from "./columnTypes";
import { iconForColumn } from "./columnIcons";
import { SelectAllItem } from "./SelectAllItem";
import { useColumnReorder } from "./useColumnReorder";
import { useTableController } from "./useTableController";

export type ColumnToggleListProps = {
  id: string;
  /** Left out of the menu and always kept visible. */
  hiddenKeys?: string[];
  icons?: Record<string, ReactNode>;
  /** Icon rule of the menu; the general rule table by default. */
  iconFor?: (column: RegisteredColumn) => ReactNode;
};

const defaultIcon = (column: RegisteredColumn) => {
  const Icon = iconForColumn(column.key, column.label);
  return <Icon className="size-4" aria-hidden />;
};

/** The "Columns" section of a column menu: show, hide, drag to reorder, reset. */
export function ColumnToggleList({ id, hiddenKeys = [], icons, iconFor = defaultIcon }: ColumnToggleListProps) {
  const controller = useTableController();
  const columns = controller.getColumns(id);
  const visible = controller.getVisibleColumns(id);
  const { displayColumns, dragRowProps, gripProps } = useColumnReorder({ tableId: id, columns, hiddenKeys });
  const hidden = new Set(hiddenKeys);
  const selected = new Set(visible.filter((key) => !hidden.has(key)));

  const setSelection = (next: Set<string>) => {
    const ordered = columns.map((column) => column.key).filter((key) => next.has(key) && !hidden.has(key));
    controller.setVisibleColumns(id, [...hiddenKeys, ...ordered]);
  };
  const toggle = (key: string) => {
    const next = new Set(selected);
    if (next.has(key)) next.delete(key);
    else next.add(key);
    setSelection(next);
  };

  return (
    <div role="group" aria-label="Columns" className="flex flex-col py-1">
      <div className="flex items-center justify-between px-3 py-1.5 text-xs font-semibold text-muted">
        <span>Columns</span>
        <button type="button" title="Reset to defaults" className="rounded px-1.5 py-0.5 hover:bg-default" onClick={() => controller.reset(id)}>
          Reset
        </button>
      </div>
      <SelectAllItem
        checked={displayColumns.length > 0 && displayColumns.every((column) => selected.has(column.key))}
        onSelectAll={() => setSelection(new Set(displayColumns.map((column) => column.key)))}
      />
      {displayColumns.map((column) => {
        const checked = selected.has(column.key);
        return (
          <div
            key={column.key}
            role="menuitemcheckbox"
            aria-checked={checked}
            tabIndex={0}
            className="flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 text-sm hover:bg-default/60"
            onClick={() => toggle(column.key)}
            onKeyDown={(event) => {
              if (event.key !== "Enter" && event.key !== " ") return;
              event.preventDefault();
              toggle(column.key);
            }}
            {...dragRowProps(column.key)}
          >
            <span className="cursor-grab text-muted" aria-label={`Drag ${column.label || column.key}`} {...gripProps(column.key)}>
              <GripVertical className="size-4" aria-hidden />
            </span>
            <span
              className={mergeClassNames(
                "flex size-4 items-center justify-center rounded border",
                checked ? "border-accent bg-accent text-accent-foreground" : "border-border",
              )}
            >
              {checked ? <Check className="size-3" aria-hidden /> : null}
            </span>
            <span className="text-muted">{icons?.[column.key] ?? column.icon ?? iconFor(column)}</span>
            <span>{column.label || column.key}</span>
          </div>
        );
      })}
    </div>
  );
}

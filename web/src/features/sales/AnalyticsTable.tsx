import type { ReactNode } from "react";
import { Button, type ButtonProps } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";

export type AnalyticsColumn<Row> = {
  key: string;
  label: string;
  width?: string | number;
  align?: "left" | "right" | "center";
  render?: (row: Row) => ReactNode;
};

export type AnalyticsRowAction<Row> = {
  label: string;
  variant?: ButtonProps["variant"];
  icon?: ReactNode;
  onPress: (row: Row) => void;
  isVisible?: (row: Row) => boolean;
  isDisabled?: (row: Row) => boolean;
  /** Draws the action itself (a button with its own behaviour). */
  customRender?: (row: Row) => ReactNode;
};

export type AnalyticsTableProps<Row> = {
  title: string;
  subtitle?: string;
  rows: Row[];
  columns: AnalyticsColumn<Row>[];
  rowActions?: AnalyticsRowAction<Row>[];
  rowKey: (row: Row) => string;
  emptyHint?: string;
  /** Lay the actions out in two columns. */
  actionsGrid?: boolean;
};

function RowActions<Row>({ row, actions, grid }: { row: Row; actions: AnalyticsRowAction<Row>[]; grid: boolean }) {
  const shown = actions.filter((action) => action.isVisible?.(row) ?? true);
  return (
    <div className={grid ? "grid grid-cols-2 gap-1" : "flex flex-wrap gap-1"}>
      {shown.map((action) =>
        action.customRender ? (
          <span key={action.label}>{action.customRender(row)}</span>
        ) : (
          <Button
            key={action.label}
            size="sm"
            variant={action.variant ?? "secondary"}
            isDisabled={action.isDisabled?.(row)}
            onPress={() => action.onPress(row)}
          >
            {action.icon}
            {action.label}
          </Button>
        ),
      )}
    </div>
  );
}

/** A titled history table of the pricing and stock analytics, with per-row actions. */
export function AnalyticsTable<Row>({
  title,
  subtitle,
  rows,
  columns,
  rowActions = [],
  rowKey,
  emptyHint = "No data",
  actionsGrid = false,
}: AnalyticsTableProps<Row>) {
  const described: ColumnDescriptor<Row>[] = columns.map((column) => ({
    key: column.key,
    label: column.label,
    width: column.width,
    labelDirection: column.align,
    render: column.render ? (row) => column.render!(row) : undefined,
  }));
  if (rowActions.length > 0) {
    described.push({ key: "actions", label: "Actions", render: (row) => <RowActions row={row} actions={rowActions} grid={actionsGrid} /> });
  }
  return (
    <section aria-label={title} className="flex flex-col gap-1">
      <h3 className="text-sm font-semibold">{title}</h3>
      {subtitle ? <p className="text-xs text-muted">{subtitle}</p> : null}
      <DataTable columns={described} data={rows} keyExtractor={rowKey} emptyMessage={emptyHint} />
    </section>
  );
}

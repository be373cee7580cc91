import { AnimatePresence, motion } from "framer-motion";
import { Fragment, useEffect, useRef, type CSSProperties, type MouseEvent, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { AnimationLevelProvider } from "../kit/animationLevel";
import type { ContextMenuItem } from "@/core/contextMenu";
import { cellAlignment } from "./cellAlignment";
import { ContextMenuRow } from "./ContextMenuRow";
import type { ColumnDescriptor } from "./columnTypes";
import { serialNumber, skeletonWidth, type TablePagination } from "./pagination";
import { isInteractiveClick } from "./rowClickGuard";
import { TablePaginationBar } from "./TablePaginationBar";
import { useOptionalTableController } from "./useTableController";
import { useRegisteredColumns } from "./useRegisteredColumns";

export type DataTableProps<Row> = {
  id?: string;
  columns: ColumnDescriptor<Row>[];
  data: Row[];
  keyExtractor: (row: Row) => string | number;
  isLoading?: boolean;
  skeletonRows?: number;
  emptyMessage?: ReactNode;
  /** For a table without `id`: which columns show. */
  columnOptions?: { visibleColumns?: string[] };
  expandedRowRenderer?: (row: Row, index: number) => ReactNode;
  isDefaultExpanded?: boolean;
  rowNumberColor?: (row: Row) => string | undefined;
  /** Items the row offers in the application's context menu. */
  contextMenuConfig?: (row: Row, index: number) => ContextMenuItem[];
  onRowClick?: (row: Row, index: number) => void;
  pagination?: TablePagination;
  tableEnd?: ReactNode;
};

const columnMotion = { duration: 0.22 };

function cellText(row: unknown, key: string): ReactNode {
  const value = row !== null && typeof row === "object" ? (row as Record<string, unknown>)[key] : undefined;
  return value === null || value === undefined ? null : String(value);
}

/** The suite's list table: running numbers, remembered columns, expandable rows, skeletons and paging. */
export function DataTable<Row>({
  id,
  columns,
  data,
  keyExtractor,
  isLoading = false,
  skeletonRows = 6,
  emptyMessage = "No data yet.",
  columnOptions,
  expandedRowRenderer,
  isDefaultExpanded = false,
  rowNumberColor,
  contextMenuConfig,
  onRowClick,
  pagination,
  tableEnd,
}: DataTableProps<Row>) {
  const controller = useOptionalTableController();
  const tableId = controller ? id : undefined;
  useRegisteredColumns(controller, tableId, columns);

  const renderByKey = new Map(columns.map((column) => [column.key, column]));
  let shown: ColumnDescriptor<Row>[];
  if (tableId && controller) {
    const visible = new Set(controller.getVisibleColumns(tableId));
    shown = controller
      .getColumns(tableId)
      .filter((column) => visible.has(column.key) && renderByKey.has(column.key))
      .map((column) => renderByKey.get(column.key)!);
  } else {
    const visible = columnOptions?.visibleColumns ? new Set(columnOptions.visibleColumns) : null;
    shown = visible ? columns.filter((column) => visible.has(column.key)) : columns;
  }

  const expandable = Boolean(tableId && controller && expandedRowRenderer && data.length > 0);
  const expandedRows = tableId && controller ? controller.getExpandedRows(tableId) : [];
  const allExpanded = expandable && data.every((_, i) => expandedRows.includes(i));

  const lastRowCount = useRef(0);
  if (data.length > 0) lastRowCount.current = data.length;
  const skeletonCount = isLoading ? data.length || lastRowCount.current || skeletonRows : 0;

  const defaultExpandedOnce = useRef(false);
  const setExpandedRows = controller?.setExpandedRows;
  useEffect(() => {
    if (!isDefaultExpanded || defaultExpandedOnce.current || !tableId || !setExpandedRows || !expandedRowRenderer) return;
    if (data.length === 0) return;
    defaultExpandedOnce.current = true;
    setExpandedRows(
      tableId,
      data.map((_, i) => i),
    );
  }, [isDefaultExpanded, tableId, setExpandedRows, expandedRowRenderer, data]);

  const spanAll = shown.length + 1 + (expandable ? 1 : 0);

  const onRowClicked = (event: MouseEvent<HTMLTableRowElement>, row: Row, index: number) => {
    if (!onRowClick || isInteractiveClick(event.target, event.currentTarget)) return;
    onRowClick(row, index);
  };

  const headerCell = (column: ColumnDescriptor<Row>, index: number) => (
    <motion.th
      key={column.key}
      layout="position"
      initial={{ opacity: 0 }}
      animate={{ opacity: 1 }}
      exit={{ opacity: 0, width: 0, paddingLeft: 0, paddingRight: 0 }}
      transition={columnMotion}
      scope="col"
      style={{ width: column.width } as CSSProperties}
      className={mergeClassNames("px-4 py-2.5 text-xs font-semibold text-muted", cellAlignment(column.labelDirection, index, shown.length))}
    >
      {column.label}
    </motion.th>
  );

  return (
    <AnimationLevelProvider level={0}>
      <div className="w-full overflow-x-auto rounded-2xl border border-border bg-surface" data-table-id={id}>
        <table className="w-full border-collapse text-sm">
          <thead className="border-b border-border bg-default/40">
            <tr>
              <th
                scope="col"
                className={mergeClassNames("w-12 px-3 py-2.5 text-left text-xs font-semibold text-muted", expandable && "cursor-pointer select-none")}
                title={expandable ? (allExpanded ? "Collapse all rows" : "Expand all rows") : undefined}
                onClick={
                  expandable && tableId
                    ? () =>
                        allExpanded
                          ? controller!.collapseAllRows(tableId)
                          : controller!.setExpandedRows(
                              tableId,
                              data.map((_, i) => i),
                            )
                    : undefined
                }
              >
                #
              </th>
              <AnimatePresence initial={false}>{shown.map(headerCell)}</AnimatePresence>
              {expandable ? <th scope="col" className="w-8" aria-label="Expand" /> : null}
            </tr>
          </thead>
          <tbody>
            {isLoading ? (
              Array.from({ length: skeletonCount }, (_, r) => (
                <tr key={`skeleton-${r}`} className="border-b border-border/60 last:border-0" data-testid="skeleton-row">
                  <td className="px-3 py-3">
                    <div className="h-3 w-6 animate-pulse rounded bg-default" />
                  </td>
                  {shown.map((column, c) => (
                    <td key={column.key} className="px-4 py-3">
                      <div className="h-3 animate-pulse rounded bg-default" style={{ width: skeletonWidth(r, c) }} />
                    </td>
                  ))}
                  {expandable ? <td /> : null}
                </tr>
              ))
            ) : data.length === 0 ? (
              <tr>
                <td colSpan={spanAll} className="px-4 py-10 text-center text-muted">
                  {emptyMessage}
                </td>
              </tr>
            ) : (
              data.map((row, index) => {
                const expanded = expandable && expandedRows.includes(index);
                const menu = contextMenuConfig?.(row, index);
                return (
                  <Fragment key={keyExtractor(row)}>
                    <ContextMenuRow
                      items={menu}
                      className={mergeClassNames(
                        "border-b border-border/60 transition-colors last:border-0 hover:bg-default/30",
                        onRowClick && "cursor-pointer",
                      )}
                      onClick={onRowClick ? (event) => onRowClicked(event, row, index) : undefined}
                    >
                      <td className="px-3 py-2.5 tabular-nums text-muted" style={{ color: rowNumberColor?.(row) }}>
                        {serialNumber(index, pagination)}
                      </td>
                      {shown.map((column, c) => (
                        <td key={column.key} className={mergeClassNames("px-4 py-2.5", cellAlignment(column.labelDirection, c, shown.length))}>
                          {column.render ? column.render(row, index) : cellText(row, column.key)}
                        </td>
                      ))}
                      {expandable ? (
                        <td className="w-8 pr-3 text-right">
                          <button
                            type="button"
                            aria-label={expanded ? "Collapse row" : "Expand row"}
                            aria-expanded={expanded}
                            className="inline-block transition-transform duration-[180ms]"
                            style={{ transform: expanded ? "rotate(180deg)" : undefined }}
                            onClick={() => controller!.toggleRow(tableId!, index)}
                          >
                            ▾
                          </button>
                        </td>
                      ) : null}
                    </ContextMenuRow>
                    {expanded ? (
                      <tr className="border-b border-border/60">
                        <td colSpan={spanAll} className="p-0">
                          <motion.div
                            initial={{ height: 0 }}
                            animate={{ height: "auto" }}
                            transition={{ duration: 0.25 }}
                            className="overflow-hidden"
                          >
                            <div className="px-4 py-3">{expandedRowRenderer!(row, index)}</div>
                          </motion.div>
                        </td>
                      </tr>
                    ) : null}
                  </Fragment>
                );
              })
            )}
          </tbody>
        </table>
        {tableEnd}
      </div>
      {pagination ? <TablePaginationBar {...pagination} /> : null}
    </AnimationLevelProvider>
  );
}

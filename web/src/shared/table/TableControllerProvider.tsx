import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { RegisteredColumn, TableState } from "./columnTypes";
import { TableControllerContext, type TableController } from "./tableControllerContext";
import {
  TABLE_LAYOUT_STORAGE_KEY,
  emptyTableState,
  moveKey,
  orderedColumns,
  parseStoredLayouts,
  registerColumns,
  resetState,
  serializeLayouts,
} from "./tableLayoutRules";

function readStoredTables(): Record<string, TableState> {
  let text: string | null;
  try {
    text = window.localStorage.getItem(TABLE_LAYOUT_STORAGE_KEY);
  } catch {
    text = null;
  }
  const tables: Record<string, TableState> = {};
  for (const [id, layout] of Object.entries(parseStoredLayouts(text))) tables[id] = { ...emptyTableState(), ...layout };
  return tables;
}

/** Remembers, per table id, which columns show and in which order, across restarts. */
export function TableControllerProvider({ children }: { children?: ReactNode }) {
  const [tables, setTables] = useState<Record<string, TableState>>(readStoredTables);
  const firstWrite = useRef(true);

  useEffect(() => {
    if (firstWrite.current) {
      firstWrite.current = false;
      return;
    }
    try {
      window.localStorage.setItem(TABLE_LAYOUT_STORAGE_KEY, serializeLayouts(tables));
    } catch {
      // A full or blocked storage only costs the layout its persistence.
    }
  }, [tables]);

  const update = useCallback((id: string, change: (state: TableState) => TableState | null) => {
    setTables((current) => {
      const next = change(current[id] ?? emptyTableState());
      return next ? { ...current, [id]: next } : current;
    });
  }, []);

  // Stable across state changes, so mounting tables do not re-register in a loop.
  const registerTable = useCallback((id: string, columns: RegisteredColumn[]) => update(id, (state) => registerColumns(state, columns)), [update]);
  const unregisterTable = useCallback((id: string) => update(id, (state) => ({ ...state, columns: [] })), [update]);

  const controller = useMemo<TableController>(() => {
    const setVisible = (id: string, keys: string[]) => update(id, (state) => ({ ...state, visibleColumns: [...new Set(keys)] }));
    const showColumn = (id: string, key: string) =>
      update(id, (state) => (state.visibleColumns.includes(key) ? null : { ...state, visibleColumns: [...state.visibleColumns, key] }));
    const hideColumn = (id: string, key: string) =>
      update(id, (state) =>
        state.visibleColumns.includes(key) ? { ...state, visibleColumns: state.visibleColumns.filter((k) => k !== key) } : null,
      );
    return {
      tables,
      registerTable,
      unregisterTable,
      getColumns: (id) => orderedColumns(tables[id]),
      getVisibleColumns: (id) => tables[id]?.visibleColumns ?? [],
      isColumnVisible: (id, key) => tables[id]?.visibleColumns.includes(key) ?? false,
      setVisibleColumns: setVisible,
      toggleVisibility: (id, key) => (tables[id]?.visibleColumns.includes(key) ? hideColumn(id, key) : showColumn(id, key)),
      showColumn,
      hideColumn,
      reorderColumns: (id, keys) => update(id, (state) => ({ ...state, columnOrder: [...keys] })),
      moveColumn: (id, key, toIndex) =>
        update(id, (state) => {
          const order = moveKey(state, key, toIndex);
          return order ? { ...state, columnOrder: order } : null;
        }),
      getExpandedRows: (id) => tables[id]?.expandedRows ?? [],
      isRowExpanded: (id, row) => tables[id]?.expandedRows.includes(row) ?? false,
      toggleRow: (id, row) =>
        update(id, (state) => ({
          ...state,
          expandedRows: state.expandedRows.includes(row) ? state.expandedRows.filter((r) => r !== row) : [...state.expandedRows, row],
        })),
      setExpandedRows: (id, rows) => update(id, (state) => ({ ...state, expandedRows: [...new Set(rows)] })),
      collapseAllRows: (id) => update(id, (state) => (state.expandedRows.length ? { ...state, expandedRows: [] } : null)),
      reset: (id) => update(id, resetState),
      getTableIds: () => Object.keys(tables),
    };
  }, [tables, update, registerTable, unregisterTable]);

  return <TableControllerContext.Provider value={controller}>{children}</TableControllerContext.Provider>;
}

import type { RegisteredColumn, StoredTableLayout, TableState } from "./columnTypes";

/** Local-storage key of every table's column layout. */
export const TABLE_LAYOUT_STORAGE_KEY = "__table_ctrl__";

export const emptyTableState = (): TableState => ({ columns: [], columnOrder: [], visibleColumns: [], expandedRows: [] });

const isStringList = (value: unknown): value is string[] => Array.isArray(value) && value.every((item) => typeof item === "string");

/** Reads the stored layouts; anything unreadable gives an empty map. */
export function parseStoredLayouts(text: string | null): Record<string, StoredTableLayout> {
  if (!text) return {};
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return {};
  }
  if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) return {};
  const layouts: Record<string, StoredTableLayout> = {};
  for (const [id, value] of Object.entries(parsed as Record<string, unknown>)) {
    if (value === null || typeof value !== "object") continue;
    const { visibleColumns, columnOrder } = value as Record<string, unknown>;
    layouts[id] = {
      visibleColumns: isStringList(visibleColumns) ? visibleColumns : [],
      columnOrder: isStringList(columnOrder) ? columnOrder : [],
    };
  }
  return layouts;
}

export function serializeLayouts(tables: Record<string, TableState>): string {
  const out: Record<string, StoredTableLayout> = {};
  for (const [id, state] of Object.entries(tables)) {
    out[id] = { visibleColumns: state.visibleColumns, columnOrder: state.columnOrder };
  }
  return JSON.stringify(out);
}

const isDefaultVisible = (column: RegisteredColumn) => column.defaultVisible !== false;

/**
 * Merges what is remembered of a table with the columns its page declares now:
 * remembered order first (keys that still exist), then new keys; remembered visible
 * keys plus the new default-visible ones, or the defaults when nothing is remembered.
 */
export function registerColumns(previous: TableState | undefined, columns: RegisteredColumn[]): TableState {
  const keys = columns.map((column) => column.key);
  const known = new Set(keys);
  const storedOrder = (previous?.columnOrder ?? []).filter((key) => known.has(key));
  const inOrder = new Set(storedOrder);
  const newKeys = keys.filter((key) => !inOrder.has(key));
  const columnOrder = storedOrder.length > 0 ? [...storedOrder, ...newKeys] : keys;

  let visibleColumns: string[];
  if (!previous || (previous.columnOrder.length === 0 && previous.visibleColumns.length === 0)) {
    visibleColumns = columns.filter(isDefaultVisible).map((column) => column.key);
  } else {
    const newSet = new Set(newKeys);
    const kept = [...new Set(previous.visibleColumns)].filter((key) => known.has(key));
    const keptSet = new Set(kept);
    const added = columns
      .filter((column) => newSet.has(column.key) && !keptSet.has(column.key) && isDefaultVisible(column))
      .map((column) => column.key);
    visibleColumns = [...kept, ...added];
  }
  return { columns, columnOrder, visibleColumns, expandedRows: previous?.expandedRows ?? [] };
}

/** Registered columns in display order. */
export function orderedColumns(state: TableState | undefined): RegisteredColumn[] {
  if (!state) return [];
  const byKey = new Map(state.columns.map((column) => [column.key, column]));
  const seen = new Set<string>();
  const out: RegisteredColumn[] = [];
  for (const key of state.columnOrder) {
    const column = byKey.get(key);
    if (column && !seen.has(key)) {
      out.push(column);
      seen.add(key);
    }
  }
  for (const column of state.columns) if (!seen.has(column.key)) out.push(column);
  return out;
}

/** Moves one key to a position, starting from the registered order when no order is stored. */
export function moveKey(state: TableState, key: string, toIndex: number): string[] | null {
  const order = state.columnOrder.length > 0 ? [...state.columnOrder] : state.columns.map((column) => column.key);
  const from = order.indexOf(key);
  if (from < 0 || from === toIndex) return null;
  order.splice(from, 1);
  order.splice(Math.max(0, Math.min(toIndex, order.length)), 0, key);
  return order;
}

export function resetState(state: TableState): TableState {
  return {
    ...state,
    columnOrder: state.columns.map((column) => column.key),
    visibleColumns: state.columns.filter(isDefaultVisible).map((column) => column.key),
    expandedRows: [],
  };
}

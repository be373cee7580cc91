import { createContext } from "react";
import type { RegisteredColumn, TableState } from "./columnTypes";

export type TableController = {
  /** Every table's state by id (read by the data table itself). */
  tables: Readonly<Record<string, TableState>>;
  registerTable: (id: string, columns: RegisteredColumn[]) => void;
  unregisterTable: (id: string) => void;
  getColumns: (id: string) => RegisteredColumn[];
  getVisibleColumns: (id: string) => string[];
  isColumnVisible: (id: string, key: string) => boolean;
  setVisibleColumns: (id: string, keys: string[]) => void;
  toggleVisibility: (id: string, key: string) => void;
  showColumn: (id: string, key: string) => void;
  hideColumn: (id: string, key: string) => void;
  reorderColumns: (id: string, keys: string[]) => void;
  moveColumn: (id: string, key: string, toIndex: number) => void;
  getExpandedRows: (id: string) => number[];
  isRowExpanded: (id: string, row: number) => boolean;
  toggleRow: (id: string, row: number) => void;
  setExpandedRows: (id: string, rows: number[]) => void;
  collapseAllRows: (id: string) => void;
  reset: (id: string) => void;
  getTableIds: () => string[];
};

export const TableControllerContext = createContext<TableController | null>(null);

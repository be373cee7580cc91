import type { ReactNode } from "react";

export type LabelDirection = "left" | "right" | "center";

/** A column as a page declares it. */
export type ColumnDescriptor<Row = unknown> = {
  key: string;
  label: string;
  render?: (row: Row, index: number) => ReactNode;
  /** False hides the column until the user shows it. */
  defaultVisible?: boolean;
  width?: string | number;
  labelDirection?: LabelDirection;
  /** Icon for the column menu. */
  icon?: ReactNode;
};

/** What the controller keeps of a column: the descriptor without its render function. */
export type RegisteredColumn = Omit<ColumnDescriptor, "render">;

export type TableState = {
  columns: RegisteredColumn[];
  columnOrder: string[];
  visibleColumns: string[];
  expandedRows: number[];
};

/** What is persisted of one table. */
export type StoredTableLayout = { visibleColumns: string[]; columnOrder: string[] };

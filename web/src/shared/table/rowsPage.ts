/** A page of a list as the service answers it. */
export type RowsPage<Row> = { rows?: Row[]; total?: number };

type NumberedRowsPage<Row> = { data: RowsPage<Row> | null | undefined; isLoading: boolean; reloadCurrent: () => void };

/** The rows and the total of a numbered page answered as `{ rows, total }`, and how to ask it again. */
export function rowsPageOf<Row>(list: NumberedRowsPage<Row>) {
  return {
    rows: Array.isArray(list.data?.rows) ? list.data.rows : ([] as Row[]),
    total: typeof list.data?.total === "number" ? list.data.total : 0,
    isLoading: list.isLoading,
    reload: list.reloadCurrent,
  };
}

import { useState } from "react";
import { useNumberedPages } from "@/shared/pageUtils";
import { DELETED_LOGS_DELAY_MS, fetchDeletedLogs, type DeletedLogSearch } from "./deletedLogRequests";

const noSearch: DeletedLogSearch = { customer: "", cp: "", head: "", code: "" };

const listOptions = { delayMs: DELETED_LOGS_DELAY_MS, failureText: (failure: { message: string }) => failure.message };

/**
 * The deleted entries' log under four search texts: any change returns to page 1, and one request goes
 * 300 ms after the last change of the texts or the page; only the latest request's reply is used.
 */
export function useDeletedLogs() {
  const [search, setSearch] = useState<DeletedLogSearch>(noSearch);
  const list = useNumberedPages(search, fetchDeletedLogs, listOptions);
  const data = list.data;

  const changeSearch = (patch: Partial<DeletedLogSearch>) => setSearch((current) => ({ ...current, ...patch }));

  return {
    search,
    changeSearch,
    page: list.page,
    setPage: list.changePage,
    docs: data?.docs ?? [],
    total: data?.total ?? 0,
    pages: Math.max(1, data?.pages ?? 1),
    isLoading: list.isLoading,
  };
}

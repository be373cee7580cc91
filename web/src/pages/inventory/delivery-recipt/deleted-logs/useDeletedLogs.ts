import { useEffect, useRef, useState } from "react";
import { showToast } from "@/shared/kit";
import { useDebouncedValue } from "@/shared/pageUtils";
import { DELETED_LOGS_DELAY_MS, fetchDeletedLogs, type DeletedLogRow, type DeletedLogSearch } from "./deletedLogRequests";

const noSearch: DeletedLogSearch = { customer: "", cp: "", head: "", code: "" };

/**
 * The deleted entries' log under four search texts: any change returns to page 1, and one request goes
 * 300 ms after the last change of the texts or the page; only the latest request's reply is used.
 */
export function useDeletedLogs() {
  const [search, setSearch] = useState<DeletedLogSearch>(noSearch);
  const [page, setPage] = useState(1);
  const requestKey = useDebouncedValue(JSON.stringify({ search, page }), DELETED_LOGS_DELAY_MS);
  const [reply, setReply] = useState<{ docs: DeletedLogRow[]; total: number; pages: number }>({ docs: [], total: 0, pages: 1 });
  const [isLoading, setIsLoading] = useState(true);
  const latest = useRef(0);

  useEffect(() => {
    const ticket = ++latest.current;
    const request = JSON.parse(requestKey) as { search: DeletedLogSearch; page: number };
    setIsLoading(true);
    void fetchDeletedLogs(request.search, request.page).then((result) => {
      if (ticket !== latest.current) return;
      setIsLoading(false);
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        return;
      }
      const data = result.data ?? {};
      setReply({ docs: data.docs ?? [], total: data.total ?? 0, pages: Math.max(1, data.pages ?? 1) });
    });
  }, [requestKey]);

  const changeSearch = (patch: Partial<DeletedLogSearch>) => {
    setSearch((current) => ({ ...current, ...patch }));
    setPage(1);
  };

  return { search, changeSearch, page, setPage, ...reply, isLoading };
}

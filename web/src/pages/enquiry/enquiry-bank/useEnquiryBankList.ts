import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { fetchEnquiryCount, fetchEnquiryPage, fetchQueuedCount, pageCountOf, type EnquiryRow } from "./enquiryBankRequests";

const FETCH_ERROR = "Error fetching data, please try again later";

/**
 * The bank's list under a filter: on every change of the filter (compared as JSON) back to
 * page 1 with the count, that page and the queued count; a page change loads that page only.
 * Only the latest request's reply is used.
 */
export function useEnquiryBankList(query: EnquiryQuery, ready: boolean) {
  const [rows, setRows] = useState<EnquiryRow[]>([]);
  const [page, setPage] = useState(1);
  const [totalPages, setTotalPages] = useState(1);
  const [isLoading, setIsLoading] = useState(false);
  const [queuedCount, setQueuedCount] = useState(0);
  const latest = useRef(0);
  const queryKey = JSON.stringify(query);

  const loadPage = useCallback(async (filter: EnquiryQuery, target: number) => {
    const ticket = ++latest.current;
    setIsLoading(true);
    const token = globalLoader.show("Loading data...");
    try {
      const result = await fetchEnquiryPage(filter, target);
      if (ticket !== latest.current) return;
      if (result.ok) setRows(Array.isArray(result.data) ? result.data : []);
      else showToast(FETCH_ERROR, { variant: "danger" });
    } finally {
      globalLoader.hide(token);
      if (ticket === latest.current) setIsLoading(false);
    }
  }, []);

  const loadCount = useCallback(async (filter: EnquiryQuery) => {
    const total = await fetchEnquiryCount(filter);
    if (total !== undefined) setTotalPages(pageCountOf(total));
    else showToast(FETCH_ERROR, { variant: "danger" });
  }, []);

  useEffect(() => {
    if (!ready) return;
    const filter = JSON.parse(queryKey) as EnquiryQuery;
    setPage(1);
    void loadCount(filter);
    void loadPage(filter, 1);
    void fetchQueuedCount().then(setQueuedCount);
  }, [queryKey, ready, loadCount, loadPage]);

  const changePage = useCallback(
    (target: number) => {
      setPage(target);
      void loadPage(query, target);
    },
    [loadPage, query],
  );

  /** After a quotation was sent from the list: the count and the current page again. */
  const refresh = useCallback(() => {
    void loadCount(query);
    void loadPage(query, page);
    void fetchQueuedCount().then(setQueuedCount);
  }, [loadCount, loadPage, query, page]);

  return { rows, page, totalPages, isLoading, queuedCount, changePage, refresh };
}

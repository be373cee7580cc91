import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { useCallback, useEffect, useState } from "react";
import { showToast } from "@/shared/kit";
import { useNumberedPages } from "@/shared/pageUtils";
import { fetchEnquiryCount, fetchEnquiryPage, fetchQueuedCount, pageCountOf } from "./enquiryBankRequests";

const FETCH_ERROR = "Error fetching data, please try again later";

const listOptions = { loaderTitle: "Loading data...", failureText: FETCH_ERROR };

/**
 * The bank's list under a filter: on every change of the filter (compared as JSON) back to
 * page 1 with the count, that page and the queued count; a page change loads that page only.
 * Only the latest request's reply is used.
 */
export function useEnquiryBankList(query: EnquiryQuery, ready: boolean) {
  const list = useNumberedPages(query, fetchEnquiryPage, { ...listOptions, enabled: ready });
  const [totalPages, setTotalPages] = useState(1);
  const [queuedCount, setQueuedCount] = useState(0);
  const queryKey = JSON.stringify(query);

  const loadCounts = useCallback((filter: EnquiryQuery) => {
    void fetchEnquiryCount(filter).then((total) => {
      if (total !== undefined) setTotalPages(pageCountOf(total));
      else showToast(FETCH_ERROR, { variant: "danger" });
    });
    void fetchQueuedCount().then(setQueuedCount);
  }, []);

  useEffect(() => {
    if (ready) loadCounts(JSON.parse(queryKey) as EnquiryQuery);
  }, [queryKey, ready, loadCounts]);

  const { reloadCurrent } = list;
  /** After a quotation was sent from the list: the count and the current page again. */
  const refresh = useCallback(() => {
    loadCounts(JSON.parse(queryKey) as EnquiryQuery);
    reloadCurrent();
  }, [loadCounts, queryKey, reloadCurrent]);

  return {
    rows: Array.isArray(list.data) ? list.data : [],
    page: list.page,
    totalPages,
    isLoading: list.isLoading,
    queuedCount,
    changePage: list.changePage,
    refresh,
  };
}

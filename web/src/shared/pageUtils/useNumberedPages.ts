import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ServiceFailure } from "@vornhal/model/serviceReply";
import { showToast } from "@/shared/kit";

export type NumberedPagesOptions = {
  /** Title of the global loader while a page loads; none when omitted. */
  loaderTitle?: string;
  /** The danger toast of a failed load; a failure passes quietly without one. */
  failureText?: string;
};

/**
 * A list read one numbered page at a time under a filter: back to page 1 whenever the filter changes
 * (compared as JSON), and only the latest request's reply is used. `loadPage` reads one page's reply,
 * its data and the counters beside it.
 */
export function useNumberedPages<Filters, Page, Extras = unknown>(
  filters: Filters,
  loadPage: (filters: Filters, page: number) => Promise<{ ok: true; data: Page; extras?: Extras } | ServiceFailure>,
  { loaderTitle, failureText }: NumberedPagesOptions,
) {
  const [reply, setReply] = useState<{ data: Page; extras: Extras | undefined } | undefined>(undefined);
  const [page, setPage] = useState(1);
  const [isLoading, setIsLoading] = useState(false);
  const latest = useRef(0);
  const options = useRef({ loadPage, loaderTitle, failureText });
  useLayoutEffect(() => {
    options.current = { loadPage, loaderTitle, failureText };
  });
  const filterKey = JSON.stringify(filters);

  const load = useCallback(async (filter: Filters, target: number) => {
    const ticket = ++latest.current;
    const { loadPage: fetchPage, loaderTitle: title, failureText: failure } = options.current;
    setIsLoading(true);
    setPage(target);
    const token = title ? globalLoader.show(title) : undefined;
    try {
      const result = await fetchPage(filter, target);
      if (ticket !== latest.current) return;
      if (result.ok) setReply({ data: result.data, extras: result.extras });
      else if (failure) showToast(failure, { variant: "danger" });
    } finally {
      if (token) globalLoader.hide(token);
      if (ticket === latest.current) setIsLoading(false);
    }
  }, []);

  useEffect(() => {
    void load(JSON.parse(filterKey) as Filters, 1);
  }, [filterKey, load]);

  const changePage = useCallback((target: number) => void load(JSON.parse(filterKey) as Filters, target), [filterKey, load]);
  const reloadCurrent = useCallback(() => void load(JSON.parse(filterKey) as Filters, page), [filterKey, load, page]);
  const reloadFirst = useCallback(() => void load(JSON.parse(filterKey) as Filters, 1), [filterKey, load]);

  return { data: reply?.data, extras: reply?.extras, page, isLoading, changePage, reloadCurrent, reloadFirst };
}

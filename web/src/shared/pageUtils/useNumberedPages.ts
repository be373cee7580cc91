import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useDebouncedValue } from "./useDebouncedValue";
import type { PageResult } from "./pageResult";

export type NumberedPagesOptions<Data = unknown, Extras = unknown> = {
  /** Title of the global loader while a page loads; none when omitted. */
  loaderTitle?: string;
  /** The danger toast of a failed load (a text, or one read from the failure); a failure passes quietly without one. */
  failureText?: string | ((failure: ServiceFailure) => string);
  /** While false nothing loads (the filter is not known yet, say). */
  enabled?: boolean;
  /** Wait after the last change of the filter or the page before asking; none when omitted. */
  delayMs?: number;
  /** The page to show instead of an answered one (an emptied last page giving way to the one before); that page is asked next. */
  pageToShow?: (data: Data, extras: Extras | undefined, page: number) => number;
};

type Reply<Data, Extras> = { data: Data; extras: Extras | undefined };

/**
 * A list read one numbered page at a time under a filter: back to page 1 whenever the filter changes
 * (compared as JSON), and only the latest request's reply is used. `loadPage` asks one page; its reply's
 * `data` and `extras` (the counters beside the data) stay shown until the next reply.
 */
export function useNumberedPages<Filters, Data, Extras = unknown>(
  filters: Filters,
  loadPage: (filters: Filters, page: number) => Promise<PageResult<Data, Extras>>,
  options: NumberedPagesOptions<Data, Extras> = {},
) {
  const { enabled = true, delayMs = 0 } = options;
  const [reply, setReply] = useState<Reply<Data, Extras> | undefined>(undefined);
  const [asked, setAsked] = useState({ page: 1, reloads: 0 });
  const [isLoading, setIsLoading] = useState(enabled);
  const [failed, setFailed] = useState(false);
  const latest = useRef(0);
  const current = useRef({ loadPage, options });
  useLayoutEffect(() => {
    current.current = { loadPage, options };
  });
  const filterKey = JSON.stringify(filters);

  const load = useCallback(async (filter: Filters, target: number) => {
    const ticket = ++latest.current;
    const { loadPage: fetchPage, options: settings } = current.current;
    setIsLoading(true);
    const token = settings.loaderTitle ? globalLoader.show(settings.loaderTitle) : undefined;
    try {
      const result = await fetchPage(filter, target);
      if (ticket !== latest.current) return;
      if (!result.ok) {
        setFailed(true);
        const text = typeof settings.failureText === "function" ? settings.failureText(result) : settings.failureText;
        if (text) showToast(text, { variant: "danger" });
        return;
      }
      const shown = settings.pageToShow?.(result.data, result.extras, target) ?? target;
      if (shown !== target) return setAsked((previous) => ({ page: shown, reloads: previous.reloads }));
      setFailed(false);
      setReply({ data: result.data, extras: result.extras });
    } finally {
      if (token) globalLoader.hide(token);
      if (ticket === latest.current) setIsLoading(false);
    }
  }, []);

  // A new filter goes back to page 1; with a delay, one request follows the last change.
  const [filtered, setFiltered] = useState(filterKey);
  if (filtered !== filterKey) {
    setFiltered(filterKey);
    setAsked((previous) => ({ page: 1, reloads: previous.reloads }));
  }
  const requestKey = useDebouncedValue(JSON.stringify({ filterKey, ...asked }), delayMs);
  const shownKey = delayMs > 0 ? requestKey : JSON.stringify({ filterKey, ...asked });

  useEffect(() => {
    if (!enabled) return;
    const request = JSON.parse(shownKey) as { filterKey: string; page: number };
    void load(JSON.parse(request.filterKey) as Filters, request.page);
  }, [shownKey, enabled, load]);

  useEffect(
    () => () => {
      // Unmounted: whatever is still on its way belongs to no one.
      latest.current += 1;
    },
    [],
  );

  const changePage = useCallback((target: number) => setAsked((previous) => ({ page: target, reloads: previous.reloads })), []);
  const reloadCurrent = useCallback(() => setAsked((previous) => ({ page: previous.page, reloads: previous.reloads + 1 })), []);
  const reloadFirst = useCallback(() => setAsked((previous) => ({ page: 1, reloads: previous.reloads + 1 })), []);

  return { page: asked.page, data: reply?.data, extras: reply?.extras, isLoading, failed, changePage, reloadCurrent, reloadFirst };
}

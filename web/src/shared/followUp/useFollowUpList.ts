import { useCallback, useEffect, useRef, useState } from "react";
import { apiClient, callService } from "@/core/service";
import { showToast } from "@/shared/kit";

export const FOLLOW_UP_PAGE_SIZE = 10;

type ListReply<Row> = { items?: Row[]; nextSkip?: number; hasMore?: boolean };

export type FollowUpListSource = {
  /** The list request, answered with `items`, `nextSkip` and `hasMore`. */
  path: string;
  /** Shown when a page fails to load. */
  failureMessage: string;
};

/**
 * A follow-up list loaded 10 at a time. Each full reload starts a new generation, and a reply
 * of an older generation is dropped; only one "load more" runs at a time.
 */
export function useFollowUpList<Row>(source: FollowUpListSource, filters: Record<string, unknown>) {
  const [rows, setRows] = useState<Row[]>([]);
  const [hasMore, setHasMore] = useState(false);
  const [isFetching, setIsFetching] = useState(false);
  const generation = useRef(0);
  const nextSkip = useRef(0);
  const loadingMore = useRef(false);
  const filtersKey = JSON.stringify(filters);
  const { path, failureMessage } = source;

  const fetchPage = useCallback(
    async (skip: number, ticket: number) => {
      setIsFetching(true);
      const result = await callService<ListReply<Row>>(
        apiClient.post(path, { filters: JSON.parse(filtersKey) as unknown, skip, limit: FOLLOW_UP_PAGE_SIZE }),
        failureMessage,
      );
      if (ticket !== generation.current) return;
      setIsFetching(false);
      if (!result.ok) {
        showToast(failureMessage, { variant: "danger" });
        setHasMore(false);
        return;
      }
      const items = Array.isArray(result.data?.items) ? result.data.items : [];
      nextSkip.current = typeof result.data?.nextSkip === "number" ? result.data.nextSkip : skip + items.length;
      setHasMore(result.data?.hasMore === true);
      setRows((current) => (skip === 0 ? items : [...current, ...items]));
    },
    [path, failureMessage, filtersKey],
  );

  const reload = useCallback(() => {
    const ticket = ++generation.current;
    loadingMore.current = false;
    nextSkip.current = 0;
    setRows([]);
    void fetchPage(0, ticket);
  }, [fetchPage]);

  const loadMore = useCallback(() => {
    if (loadingMore.current) return;
    loadingMore.current = true;
    const ticket = generation.current;
    void fetchPage(nextSkip.current, ticket).finally(() => {
      if (ticket === generation.current) loadingMore.current = false;
    });
  }, [fetchPage]);

  useEffect(reload, [reload]);

  return { rows, hasMore, isFetching, loadMore, reload };
}

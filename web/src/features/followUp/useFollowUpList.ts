import { useCallback } from "react";
import { apiClient, callService } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useInfiniteList } from "@/shared/pageUtils/useInfiniteList";

export const FOLLOW_UP_PAGE_SIZE = 10;

type ListReply<Row> = { items?: Row[]; nextSkip?: number; hasMore?: boolean };

export type FollowUpListSource = {
  /** The list request, answered with `items`, `nextSkip` and `hasMore`. */
  path: string;
  /** Shown when a page fails to load. */
  failureMessage: string;
};

/** A follow-up list loaded 10 at a time from `skip` 0, each change of the filters reloading it. */
export function useFollowUpList<Row extends { _id: string }>(source: FollowUpListSource, filters: Record<string, unknown>) {
  const filtersKey = JSON.stringify(filters);
  const { path, failureMessage } = source;

  const fetchPage = useCallback(
    async (skip: number) => {
      const result = await callService<ListReply<Row>>(
        apiClient.post(path, { filters: JSON.parse(filtersKey) as unknown, skip, limit: FOLLOW_UP_PAGE_SIZE }),
        failureMessage,
      );
      if (!result.ok) {
        showToast(failureMessage, { variant: "danger" });
        return null;
      }
      const items = Array.isArray(result.data?.items) ? result.data.items : [];
      return { rows: items, next: typeof result.data?.nextSkip === "number" ? result.data.nextSkip : skip + items.length, hasMore: result.data?.hasMore === true };
    },
    [path, failureMessage, filtersKey],
  );

  return useInfiniteList<Row>(fetchPage, 0);
}

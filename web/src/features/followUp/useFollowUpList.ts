import { apiClient, callService } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useInfiniteList, type ListPage } from "@/shared/pageUtils";

export const FOLLOW_UP_PAGE_SIZE = 10;

type ListReply<Row> = { items?: Row[]; nextSkip?: number; hasMore?: boolean };

export type FollowUpListSource = {
  /** The list request, answered with `items`, `nextSkip` and `hasMore`. */
  path: string;
  /** Shown when a page fails to load. */
  failureMessage: string;
};

function readFollowUpPage<Row>(data: ListReply<Row> | null | undefined, _extras: unknown, skip: number): ListPage<Row> {
  const items = Array.isArray(data?.items) ? data.items : [];
  return { rows: items, next: typeof data?.nextSkip === "number" ? data.nextSkip : skip + items.length, hasMore: data?.hasMore === true };
}

/** A follow-up list loaded 10 at a time from `skip` 0, each change of the filters reloading it. */
export function useFollowUpList<Row extends { _id: string }>(source: FollowUpListSource, filters: Record<string, unknown>) {
  const filtersKey = JSON.stringify(filters);
  const { path, failureMessage } = source;

  return useInfiniteList({
    first: 0,
    listKey: `${path} ${filtersKey}`,
    emptyOnReload: true,
    fetchPage: (skip: number) =>
      callService<ListReply<Row>>(
        apiClient.post(path, { filters: JSON.parse(filtersKey) as unknown, skip, limit: FOLLOW_UP_PAGE_SIZE }),
        failureMessage,
      ),
    readPage: readFollowUpPage<Row>,
    onFailure: () => showToast(failureMessage, { variant: "danger" }),
  });
}

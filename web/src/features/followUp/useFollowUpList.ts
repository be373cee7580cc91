import type { JsonRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useInfiniteList, type ListPage } from "@/shared/pageUtils";

export const FOLLOW_UP_PAGE_SIZE = 10;

type ListReply<Row> = { items?: Row[]; nextSkip?: number; hasMore?: boolean };

export type FollowUpListSource = {
  /** The list request, answered with `items`, `nextSkip` and `hasMore`. */
  request: JsonRequest;
  /** Shown when a page fails to load. */
  failureMessage: string;
};

function readFollowUpPage<Row>(reply: unknown, _extras: unknown, skip: number): ListPage<Row> {
  const data = reply as ListReply<Row> | null | undefined;
  const items = Array.isArray(data?.items) ? data.items : [];
  return { rows: items, next: typeof data?.nextSkip === "number" ? data.nextSkip : skip + items.length, hasMore: data?.hasMore === true };
}

/** A follow-up list loaded 10 at a time from `skip` 0, each change of the filters reloading it. */
export function useFollowUpList<Row extends { _id: string }>(source: FollowUpListSource, filters: Record<string, unknown>) {
  const filtersKey = JSON.stringify(filters);
  const { request, failureMessage } = source;

  return useInfiniteList({
    first: 0,
    listKey: `${request.path} ${filtersKey}`,
    emptyOnReload: true,
    fetchPage: (skip: number) =>
      sendRequest(request, { filters: JSON.parse(filtersKey) as unknown, skip, limit: FOLLOW_UP_PAGE_SIZE }, { fallback: failureMessage }),
    readPage: readFollowUpPage<Row>,
    onFailure: () => showToast(failureMessage, { variant: "danger" }),
  });
}

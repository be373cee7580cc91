import { apiClient, callService } from "@/core/service";
import { useInfiniteList, type ListPage } from "@/shared/pageUtils";
import { showToast } from "@/shared/kit";

export const SEND_LIST_PAGE_SIZE = 20;

/** The filters a send list takes; empty ones are left out of the request. */
export type MailSendFilterValues = {
  customerId?: string;
  cpId?: string;
  productHeadId?: string;
  productCodeId?: string;
  poNumber?: string;
  enquiryNo?: string;
};

type PageReply<Row> = { docs?: Row[]; pages?: number };

const nonEmpty = (filters: MailSendFilterValues) => Object.fromEntries(Object.entries(filters).filter(([, value]) => typeof value === "string" && value.trim() !== ""));

function readSendListPage<Row>(data: PageReply<Row> | null | undefined, _extras: unknown, page: number): ListPage<Row> {
  const pages = typeof data?.pages === "number" ? data.pages : 0;
  return { rows: Array.isArray(data?.docs) ? data.docs : [], next: page + 1, hasMore: page < pages };
}

/** A send list loaded 20 at a time by page number, the next page asked while the page is below `pages`. */
export function useMailSendList<Row extends { _id: string }>(path: string, failureMessage: string, filters: MailSendFilterValues) {
  const filtersKey = JSON.stringify(nonEmpty(filters));
  return useInfiniteList({
    first: 1,
    listKey: `${path} ${filtersKey}`,
    emptyOnReload: true,
    fetchPage: (page: number) =>
      callService<PageReply<Row>>(apiClient.post(path, { page, limit: SEND_LIST_PAGE_SIZE, ...(JSON.parse(filtersKey) as MailSendFilterValues) }), failureMessage),
    readPage: readSendListPage<Row>,
    onFailure: () => showToast(failureMessage, { variant: "danger" }),
  });
}

import type { JsonRequest, MailSendListBody } from "@vornhal/model/requests";
import type { z } from "zod";
import { sendRequest } from "@/core/service";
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

/** A send list's request: the page and filters in, a page of rows and the number of pages out. */
export type MailSendListRequest<Row> = JsonRequest<z.ZodType<unknown, Partial<MailSendListBody>>, z.ZodType<{ docs: Row[]; pages: number }>>;

const nonEmpty = (filters: MailSendFilterValues) =>
  Object.fromEntries(Object.entries(filters).filter(([, value]) => typeof value === "string" && value.trim() !== ""));

function readSendListPage<Row>(data: { docs: Row[]; pages: number }, _extras: unknown, page: number): ListPage<Row> {
  return { rows: data.docs, next: page + 1, hasMore: page < data.pages };
}

/** A send list loaded 20 at a time by page number, the next page asked while the page is below `pages`. */
export function useMailSendList<Row extends { _id: string }>(
  request: MailSendListRequest<Row>,
  failureMessage: string,
  filters: MailSendFilterValues,
) {
  const filtersKey = JSON.stringify(nonEmpty(filters));
  return useInfiniteList({
    first: 1,
    listKey: `${request.path} ${filtersKey}`,
    emptyOnReload: true,
    fetchPage: (page: number) =>
      sendRequest(request, { page, limit: SEND_LIST_PAGE_SIZE, ...(JSON.parse(filtersKey) as MailSendFilterValues) }, { fallback: failureMessage }),
    readPage: readSendListPage<Row>,
    onFailure: () => showToast(failureMessage, { variant: "danger" }),
  });
}

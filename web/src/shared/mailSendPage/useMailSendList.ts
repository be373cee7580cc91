import { useCallback } from "react";
import { apiClient, callService } from "@/core/service";
import { useInfiniteList } from "@/shared/pageUtils/useInfiniteList";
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

/** A send list loaded 20 at a time by page number, the next page asked while the page is below `pages`. */
export function useMailSendList<Row extends { _id: string }>(path: string, failureMessage: string, filters: MailSendFilterValues) {
  const filtersKey = JSON.stringify(nonEmpty(filters));
  const fetchPage = useCallback(
    async (page: number) => {
      const body = { page, limit: SEND_LIST_PAGE_SIZE, ...(JSON.parse(filtersKey) as MailSendFilterValues) };
      const result = await callService<PageReply<Row>>(apiClient.post(path, body), failureMessage);
      if (!result.ok) {
        showToast(failureMessage, { variant: "danger" });
        return null;
      }
      const docs = Array.isArray(result.data?.docs) ? result.data.docs : [];
      const pages = typeof result.data?.pages === "number" ? result.data.pages : 0;
      return { rows: docs, next: page + 1, hasMore: page < pages };
    },
    [path, failureMessage, filtersKey],
  );
  return useInfiniteList<Row>(fetchPage, 1);
}

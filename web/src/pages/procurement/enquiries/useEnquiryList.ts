import { ENQUIRY_LIST_PAGE_SIZE } from "@vornhal/model/records/sourcingEnquiryList";
import { useNumberedPages } from "@/shared/pageUtils";
import { rowsPageOf } from "@/shared/table";
import { listRequestOf, type EnquiryFilters } from "./enquiryFilters";
import { fetchEnquiryPage } from "./enquiryRequests";

/** Pages of the list: at least one, even with nothing listed. */
export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / ENQUIRY_LIST_PAGE_SIZE));

/** The list under the filters at the page; a reply to an outdated request is dropped. */
export function useEnquiryList(filters: EnquiryFilters, page: number) {
  const list = rowsPageOf(
    useNumberedPages(listRequestOf(filters, page, ENQUIRY_LIST_PAGE_SIZE), fetchEnquiryPage, {
      loaderTitle: "Loading enquiries...",
      failureText: (failure) => failure.message,
    }),
  );
  return { ...list, pageCount: pageCountOf(list.total) };
}

import { enquiryFiltersOf, type EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { enquiryCountRequest, enquiryQueuedCountRequest, enquiryViewRequest, type EnquiryListRow } from "@vornhal/model/requests";
import { sendRequest, type ServiceFailure } from "@/core/service";
import type { EnquiryRowLine } from "@/features/sales";

export const BANK_PAGE_SIZE = 20;

/** A row of the bank: an enquiry in its populated view shape. */
export type EnquiryRow = EnquiryListRow;

export type { EnquiryRowLine };

const withFilters = (query: EnquiryQuery) => {
  const filters = enquiryFiltersOf(query);
  return filters ? { filters } : {};
};

/** The number of enquiries the filter lists, or undefined when it cannot be read. */
export async function fetchEnquiryCount(query: EnquiryQuery): Promise<number | undefined> {
  const result = await sendRequest(enquiryCountRequest, withFilters(query));
  return result.ok ? result.data.totalCount : undefined;
}

/** One page of the bank; a reply that is no page counts as none. */
export async function fetchEnquiryPage(query: EnquiryQuery, page: number): Promise<{ ok: true; data: EnquiryRow[] } | ServiceFailure> {
  const result = await sendRequest(enquiryViewRequest, {
    type: "index",
    index: { start: (page - 1) * BANK_PAGE_SIZE, end: page * BANK_PAGE_SIZE },
    neededFields: "-products.description -commisionList -updatedAt -createdAt",
    sort: query.sort ?? "asc",
    sortBy: query.sortBy ?? "dateOfEnquiry",
    populate: ["contactPerson", "customer", "productCode"],
    ...withFilters(query),
  });
  return result.ok ? { ok: true, data: Array.isArray(result.data) ? result.data : [] } : result;
}

/** How many enquiries wait in the send queue; 0 when it cannot be read. */
export async function fetchQueuedCount(): Promise<number> {
  const result = await sendRequest(enquiryQueuedCountRequest, {});
  return result.ok ? result.data.count : 0;
}

/** The page count of a total: never fewer than one page. */
export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / BANK_PAGE_SIZE));

import { enquiryFiltersOf, type EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { apiClient, callService, type ServiceResult } from "@/core/service";
import type { EnquiryRowLine } from "@/features/sales";

export const BANK_PAGE_SIZE = 20;

/** A row of the bank: an enquiry in its populated view shape. */
export type EnquiryRow = {
  _id: string;
  idOfCustomer?: string;
  nameOfCustomer?: string;
  idOfContactPerson?: string;
  nameOfContactPerson?: string;
  products?: EnquiryRowLine[];
  enquiryNo?: string;
  quotationNoShort?: string | null;
  dateOfEnquiry?: number;
  currentStatus?: string;
  po?: { poNumber?: string; poDate?: number } | null;
  nameOfEnquiryFolder?: string;
  colorOfEnquiryFolder?: string;
  nameOfCreatedBy?: string;
  isQueued?: boolean;
};

export type { EnquiryRowLine };

const withFilters = (query: EnquiryQuery) => {
  const filters = enquiryFiltersOf(query);
  return filters ? { filters } : {};
};

/** The number of enquiries the filter lists, or undefined when it cannot be read. */
export async function fetchEnquiryCount(query: EnquiryQuery): Promise<number | undefined> {
  const result = await callService<{ totalCount?: number }>(apiClient.post("/api/v1/records/enquiry/get-count", withFilters(query)));
  return result.ok ? Number(result.data?.totalCount) || 0 : undefined;
}

export function fetchEnquiryPage(query: EnquiryQuery, page: number): Promise<ServiceResult<EnquiryRow[]>> {
  return callService<EnquiryRow[]>(
    apiClient.post("/api/v1/records/enquiry/view", {
      type: "index",
      index: { start: (page - 1) * BANK_PAGE_SIZE, end: page * BANK_PAGE_SIZE },
      neededFields: "-products.description -commisionList -updatedAt -createdAt",
      sort: query.sort ?? "asc",
      sortBy: query.sortBy ?? "dateOfEnquiry",
      populate: ["contactPerson", "customer", "productCode"],
      ...withFilters(query),
    }),
  );
}

/** How many enquiries wait in the send queue; 0 when it cannot be read. */
export async function fetchQueuedCount(): Promise<number> {
  const result = await callService<{ count?: number }>(apiClient.post("/api/v1/records/enquiry/queued-count", {}));
  return result.ok ? Number(result.data?.count) || 0 : 0;
}

/** The page count of a total: never fewer than one page. */
export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / BANK_PAGE_SIZE));

import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";

const set = (value: unknown) => value !== undefined && value !== null && value !== "" && !(Array.isArray(value) && value.length === 0);

/** How many criteria of the filter are active, as the advanced filters' badge counts them. */
export function activeFilterCount(query: EnquiryQuery, mayFilterCommissions: boolean): number {
  const criteria = [
    set(query.customerId),
    set(query.contactPersonId),
    set(query.productHeadId),
    set(query.productCodeId),
    set(query.status),
    set(query.userId),
    set(query.enquiryNoRegex),
    set(query.startOfferNo) || set(query.endOfferNo),
    set(query.folderIds),
    set(query.makeIds),
    mayFilterCommissions && set(query.commissionPersonIds),
    set(query.minAmount) || set(query.maxAmount),
    set(query.startEnquiryDate) || set(query.endEnquiryDate),
    set(query.startOfferDate) || set(query.endOfferDate),
    set(query.startOrderDate) || set(query.endOrderDate),
    query.queued === true,
  ];
  return criteria.filter(Boolean).length;
}

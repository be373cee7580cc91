import { searchRecordList, viewRecordList } from "@/core/records/recordReads";

export type ContactRow = { _id: string; salutation?: string; firstName?: string; lastName?: string; email?: string };

const FIELDS = "salutation firstName lastName email _id";
export const CONTACT_LIMIT = 15;
const options = { fallback: "Failed to load contact persons." };

/** The customer's first contact persons for an empty query, else those matching it. */
export function searchContactPersons(customerId: string, query: string) {
  return query.trim()
    ? searchRecordList("contact-person", { query: query.trim(), customerId, neededFields: FIELDS, limit: CONTACT_LIMIT, start: 0 }, options)
    : viewRecordList("contact-person", { type: "index", index: { start: 0, end: CONTACT_LIMIT }, customerId, neededFields: FIELDS }, options);
}

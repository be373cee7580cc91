import { searchRecordList, viewRecordList } from "@/core/records/recordReads";

export type SupplierContactRow = { _id: string; name?: string; email?: string };

const FIELDS = "name email _id";
const CONTACT_LIMIT = 15;
const options = { fallback: "Failed to load supplier contact persons." };

/** The supplier's first contact persons for an empty query, else those matching it. */
export function searchSupplierContactPersons(supplierId: string, query: string) {
  return query.trim()
    ? searchRecordList("supplier-contact-person", { query: query.trim(), supplierId, neededFields: FIELDS, limit: CONTACT_LIMIT, start: 0 }, options)
    : viewRecordList(
        "supplier-contact-person",
        { type: "index", index: { start: 0, end: CONTACT_LIMIT }, supplierId, neededFields: FIELDS },
        options,
      );
}

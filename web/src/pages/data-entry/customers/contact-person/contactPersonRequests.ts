import { searchRecordList, viewRecordById, viewRecordList } from "@/core/records";
import { NETWORK_ERROR_TEXT, requireRequest } from "@/core/service";
import { recordDeleteRequest, type RecordRowOf } from "@vornhal/model/requests";

/** A listed contact person: the read form with its id and salutation. */
export type ContactPersonRow = RecordRowOf<"contact-person">;

const listFields = "salutation firstName lastName email phoneNumber post";

export async function fetchCustomerName(customerId: string): Promise<string | null> {
  const result = await viewRecordById("customer", customerId, "customerName", { fallback: "Malformed customer record" });
  return result.ok && typeof result.data.customerName === "string" ? result.data.customerName : null;
}

export const fetchContactPersonPage = (customerId: string, start: number, end: number) =>
  viewRecordList(
    "contact-person",
    { type: "index", index: { start, end }, customerId, neededFields: listFields },
    { fallback: "Malformed contact person list", transportFallback: NETWORK_ERROR_TEXT },
  );

/** Up to 30 matches; a failure answers none. */
export async function searchContactPersons(customerId: string, query: string): Promise<ContactPersonRow[]> {
  const result = await searchRecordList("contact-person", { query, customerId, neededFields: `${listFields} _id`, limit: 30 });
  return result.ok ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchContactPerson = (id: string) =>
  viewRecordById("contact-person", id, undefined, { fallback: "Failed to load contact person.", transportFallback: NETWORK_ERROR_TEXT });

export const deleteContactPerson = (contactPersonId: string) => requireRequest(recordDeleteRequest("contact-person"), { contactPersonId });

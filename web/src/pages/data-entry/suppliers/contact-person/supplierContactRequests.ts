import { searchRecordList, viewRecordById, viewRecordList } from "@/core/records";
import { NETWORK_ERROR_TEXT, requireRequest } from "@/core/service";
import { recordDeleteRequest, type RecordRowOf } from "@vornhal/model/requests";

/** A listed contact person: the read form with its id. */
export type SupplierContactRow = RecordRowOf<"supplier-contact-person">;

const listFields = "salutation name email phoneNumber post";

export async function fetchSupplierName(supplierId: string): Promise<string | null> {
  const result = await viewRecordById("supplier", supplierId, "name", { fallback: "Malformed supplier record" });
  return result.ok && typeof result.data.name === "string" ? result.data.name : null;
}

export const fetchSupplierContactPage = (supplierId: string, start: number, end: number) =>
  viewRecordList(
    "supplier-contact-person",
    { type: "index", index: { start, end }, supplierId, neededFields: listFields },
    { fallback: "Malformed contact person list", transportFallback: NETWORK_ERROR_TEXT },
  );

/** Up to 30 matches; a failure answers none. */
export async function searchSupplierContacts(supplierId: string, query: string): Promise<SupplierContactRow[]> {
  const result = await searchRecordList("supplier-contact-person", { query, supplierId, neededFields: `${listFields} _id`, limit: 30 });
  return result.ok ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchSupplierContact = (id: string) =>
  viewRecordById("supplier-contact-person", id, undefined, { fallback: "Failed to load contact person.", transportFallback: NETWORK_ERROR_TEXT });

export const deleteSupplierContact = (contactPersonId: string) => requireRequest(recordDeleteRequest("supplier-contact-person"), { contactPersonId });

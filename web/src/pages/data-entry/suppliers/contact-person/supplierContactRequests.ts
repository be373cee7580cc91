import { z } from "zod";
import { apiClient, callService, parseServiceData, requireServiceData } from "@/core/service";
import { supplierContactPersonRead, supplierRead } from "@vornhal/model/records/masterRecords";

/** A listed contact person: the read form with its id. */
const supplierContactRow = supplierContactPersonRead.extend({ _id: z.string() });
export type SupplierContactRow = z.infer<typeof supplierContactRow>;
const supplierContactRows = z.array(supplierContactRow);

const records = "/api/v1/records";
const listFields = "salutation name email phoneNumber post";

export async function fetchSupplierName(supplierId: string): Promise<string | null> {
  const reply = await callService<unknown>(apiClient.post(`${records}/supplier/view`, { type: "id", value: supplierId, neededFields: "name" }));
  const result = parseServiceData(reply, supplierRead, "Malformed supplier record");
  return result.ok && typeof result.data.name === "string" ? result.data.name : null;
}

export const fetchSupplierContactPage = async (supplierId: string, start: number, end: number) =>
  parseServiceData(
    await callService<unknown>(
      apiClient.post(`${records}/supplier-contact-person/view`, { type: "index", index: { start, end }, supplierId, neededFields: listFields }),
    ),
    supplierContactRows,
    "Malformed contact person list",
  );

/** Up to 30 matches; a failure answers none. */
export async function searchSupplierContacts(supplierId: string, query: string): Promise<SupplierContactRow[]> {
  const reply = await callService<unknown>(
    apiClient.post(`${records}/supplier-contact-person/search`, { query, supplierId, neededFields: `${listFields} _id`, limit: 30 }),
  );
  const result = parseServiceData(reply, supplierContactRows, "Malformed contact person list");
  return result.ok ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchSupplierContact = async (id: string) =>
  parseServiceData(
    await callService<unknown>(apiClient.post(`${records}/supplier-contact-person/view`, { type: "id", value: id })),
    supplierContactPersonRead,
    "Failed to load contact person.",
  );

export const deleteSupplierContact = (contactPersonId: string) =>
  requireServiceData(apiClient.post(`${records}/supplier-contact-person/delete`, { contactPersonId }));

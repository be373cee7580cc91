import { apiClient, callService, requireServiceData } from "@/core/service";
import type { SupplierContactForm } from "./supplierContactForm";

export type SupplierContactRow = { _id: string; salutation?: string; name?: string; email?: string; phoneNumber?: string; post?: string };

const records = "/api/v1/records";
const listFields = "salutation name email phoneNumber post";

export async function fetchSupplierName(supplierId: string): Promise<string | null> {
  const result = await callService<{ name?: string }>(apiClient.post(`${records}/supplier/view`, { type: "id", value: supplierId, neededFields: "name" }));
  return result.ok && typeof result.data?.name === "string" ? result.data.name : null;
}

export const fetchSupplierContactPage = (supplierId: string, start: number, end: number) =>
  callService<SupplierContactRow[]>(
    apiClient.post(`${records}/supplier-contact-person/view`, { type: "index", index: { start, end }, supplierId, neededFields: listFields }),
  );

export async function searchSupplierContacts(supplierId: string, query: string): Promise<SupplierContactRow[]> {
  const result = await callService<SupplierContactRow[]>(
    apiClient.post(`${records}/supplier-contact-person/search`, { query, supplierId, neededFields: `${listFields} _id`, limit: 30 }),
  );
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchSupplierContact = (id: string) =>
  callService<Record<string, unknown>>(apiClient.post(`${records}/supplier-contact-person/view`, { type: "id", value: id }));

export const addSupplierContact = (form: SupplierContactForm, supplier: string) =>
  callService<unknown>(apiClient.post(`${records}/supplier-contact-person/add`, { ...form, supplier }), "Failed to add contact person.");

export const updateSupplierContact = (id: string, form: SupplierContactForm) =>
  callService<unknown>(apiClient.post(`${records}/supplier-contact-person/update`, { ...form, _id: id }), "Failed to update contact person.");

export const deleteSupplierContact = (contactPersonId: string) =>
  requireServiceData(apiClient.post(`${records}/supplier-contact-person/delete`, { contactPersonId }));

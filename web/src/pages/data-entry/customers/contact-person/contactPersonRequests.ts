import { apiClient, callService, requireServiceData } from "@/core/service";

export type ContactPersonRow = {
  _id: string;
  salutation?: string;
  firstName?: string;
  lastName?: string;
  email?: string;
  phoneNumber?: string;
  post?: string;
};

export type NewContactPerson = {
  salutation: string;
  firstName: string;
  lastName: string;
  email: string;
  phoneNumber: string;
  post: string;
  secondaryEmail: string;
  secondaryPhoneNumber: string;
  company: string;
};

const records = "/api/v1/records";

export async function fetchCustomerName(customerId: string): Promise<string | null> {
  const result = await callService<{ customerName?: string }>(
    apiClient.post(`${records}/customer/view`, { type: "id", value: customerId, neededFields: "customerName" }),
  );
  return result.ok && typeof result.data?.customerName === "string" ? result.data.customerName : null;
}

export const fetchContactPersonPage = (customerId: string, start: number, end: number) =>
  callService<ContactPersonRow[]>(
    apiClient.post(`${records}/contact-person/view`, {
      type: "index",
      index: { start, end },
      customerId,
      neededFields: "salutation firstName lastName email phoneNumber post",
    }),
  );

export async function searchContactPersons(customerId: string, query: string): Promise<ContactPersonRow[]> {
  const result = await callService<ContactPersonRow[]>(
    apiClient.post(`${records}/contact-person/search`, {
      query,
      customerId,
      neededFields: "salutation firstName lastName email phoneNumber post _id",
      limit: 30,
    }),
  );
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchContactPerson = (id: string) =>
  callService<Record<string, unknown>>(apiClient.post(`${records}/contact-person/view`, { type: "id", value: id }));

export const addContactPerson = (person: NewContactPerson) => callService<unknown>(apiClient.post(`${records}/contact-person/add`, person));

export const deleteContactPerson = (contactPersonId: string) =>
  requireServiceData(apiClient.post(`${records}/contact-person/delete`, { contactPersonId }));

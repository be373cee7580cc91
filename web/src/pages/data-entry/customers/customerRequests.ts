import { apiClient, callService, parseServiceData, requireServiceData } from "@/core/service";
import { customerRead } from "@vornhal/model/records/masterRecords";
import type { CustomerPayload } from "./customerForm";

export type CustomerRow = { _id: string; customerName: string };

const records = "/api/v1/records";

export const fetchCustomerPage = (start: number, end: number) =>
  callService<CustomerRow[]>(apiClient.post(`${records}/customer/view`, { type: "index", index: { start, end }, neededFields: "customerName _id" }));

/** Up to 30 matches; a failure answers none. */
export async function searchCustomers(query: string): Promise<CustomerRow[]> {
  const result = await callService<CustomerRow[]>(apiClient.post(`${records}/customer/search`, { query, neededFields: "customerName _id", limit: 30 }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

/** One customer as its read schema gives it; a reply that does not fit is a failure. */
export const fetchCustomer = async (id: string) =>
  parseServiceData(await callService<unknown>(apiClient.post(`${records}/customer/view`, { type: "id", value: id })), customerRead, "Malformed customer record");

export const addCustomer = (customer: CustomerPayload) => callService<unknown>(apiClient.post(`${records}/customer/add`, customer));

export const updateCustomer = (id: string, customer: CustomerPayload) =>
  callService<unknown>(apiClient.post(`${records}/customer/update`, { _id: id, data: customer }));

/** Rejects on any failure, as the delete protocol expects. */
export const deleteCustomer = (customerId: string) => requireServiceData(apiClient.post(`${records}/customer/delete`, { customerId }));

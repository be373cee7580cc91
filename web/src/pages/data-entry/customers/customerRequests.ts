import { searchRecordList, viewRecordById, viewRecordList } from "@/core/records";
import { NETWORK_ERROR_TEXT, requireRequest, sendRequest } from "@/core/service";
import { customerAddRequest, customerUpdateRequest, recordDeleteRequest } from "@vornhal/model/requests";
import type { CustomerPayload } from "./customerForm";

export type CustomerRow = { _id: string; customerName: string };

const rowsOf = (rows: Array<{ _id: string; customerName?: string }>): CustomerRow[] =>
  rows.map((row) => ({ ...row, customerName: row.customerName ?? "" }));

export const fetchCustomerPage = async (start: number, end: number) => {
  const result = await viewRecordList("customer", { type: "index", index: { start, end }, neededFields: "customerName _id" });
  return result.ok ? { ...result, data: rowsOf(result.data) } : result;
};

/** Up to 30 matches; a failure answers none. */
export async function searchCustomers(query: string): Promise<CustomerRow[]> {
  const result = await searchRecordList("customer", { query, neededFields: "customerName _id", limit: 30 });
  return result.ok ? rowsOf(result.data) : [];
}

/** One customer as its read schema gives it; a reply that does not fit is a failure. */
export const fetchCustomer = (id: string) =>
  viewRecordById("customer", id, undefined, { fallback: "Malformed customer record", transportFallback: NETWORK_ERROR_TEXT });

export const addCustomer = (customer: CustomerPayload) => sendRequest(customerAddRequest, customer);

export const updateCustomer = (id: string, customer: CustomerPayload) => sendRequest(customerUpdateRequest, { _id: id, data: customer });

/** Rejects on any failure, as the delete protocol expects. */
export const deleteCustomer = (customerId: string) => requireRequest(recordDeleteRequest("customer"), { customerId });

import { apiClient, callService } from "@/core/service";

export type SupplierContactRow = { _id: string; name?: string; email?: string };

const FIELDS = "name email _id";
const CONTACT_LIMIT = 15;

/** The supplier's first contact persons for an empty query, else those matching it. */
export function searchSupplierContactPersons(supplierId: string, query: string) {
  const request = query.trim()
    ? apiClient.post("/api/v1/records/supplier-contact-person/search", { query: query.trim(), supplierId, neededFields: FIELDS, limit: CONTACT_LIMIT, start: 0 })
    : apiClient.post("/api/v1/records/supplier-contact-person/view", { type: "index", index: { start: 0, end: CONTACT_LIMIT }, supplierId, neededFields: FIELDS });
  return callService<SupplierContactRow[]>(request, "Failed to load supplier contact persons.");
}

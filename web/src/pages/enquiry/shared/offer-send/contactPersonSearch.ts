import { apiClient, callService } from "@/core/service";

export type ContactRow = { _id: string; salutation?: string; firstName?: string; lastName?: string; email?: string };

const FIELDS = "salutation firstName lastName email _id";
export const CONTACT_LIMIT = 15;

/** The customer's first contact persons for an empty query, else those matching it. */
export function searchContactPersons(customerId: string, query: string) {
  const request = query.trim()
    ? apiClient.post("/api/v1/records/contact-person/search", { query: query.trim(), customerId, neededFields: FIELDS, limit: CONTACT_LIMIT, start: 0 })
    : apiClient.post("/api/v1/records/contact-person/view", { type: "index", index: { start: 0, end: CONTACT_LIMIT }, customerId, neededFields: FIELDS });
  return callService<ContactRow[]>(request, "Failed to load contact persons.");
}

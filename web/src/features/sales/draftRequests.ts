import { apiClient, callService, type ServiceFailure } from "@/core/service";

export type DraftLine = { idOfProductCode?: string; nameOfProductCode?: string; quantity?: number; nameOfUnit?: string };

/** An enquiry draft as the drafts list reads it, with the names of what it points at. */
export type DraftRow = {
  _id: string;
  nameOfCustomer?: string;
  nameOfContactPerson?: string;
  products?: DraftLine[];
  createdAt?: string;
  nameOfCreatedBy?: string;
  nameOfUpdatedBy?: string;
};

export type DraftPage = { rows: DraftRow[]; totalCount: number };

/** Drafts `start` to `end` − 1 and how many there are in all. */
export async function fetchDraftPage(start: number, end: number): Promise<ServiceFailure | { ok: true; data: DraftPage }> {
  const result = await callService<DraftRow[]>(apiClient.post("/api/v1/records/enquiry-draft/view", { type: "index", index: { start, end } }));
  if (!result.ok) return result;
  const rows = Array.isArray(result.data) ? result.data : [];
  const total = typeof result.body.totalCount === "number" ? result.body.totalCount : rows.length;
  return { ok: true, data: { rows, totalCount: total } };
}

export const deleteDraft = (id: string) => callService<unknown>(apiClient.post("/api/v1/records/enquiry-draft/delete", { _id: id }));

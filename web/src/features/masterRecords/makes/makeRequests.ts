import { apiClient, callService, requireServiceData } from "@/core/service";

export type MakeRow = { _id: string; name: string };

const BASE = "/api/v1/records/make";
export const MAKES_PAGE_SIZE = 20;
export const MAKE_SEARCH_LIMIT = 30;

export const loadMakesPage = (start: number) =>
  callService<MakeRow[]>(
    apiClient.post(`${BASE}/view`, { type: "index", index: { start, end: start + MAKES_PAGE_SIZE }, neededFields: "name" }),
    "Failed to load manufacturers.",
  );

export const searchMakes = (query: string) =>
  callService<MakeRow[]>(apiClient.post(`${BASE}/search`, { query, neededFields: "name", limit: MAKE_SEARCH_LIMIT }), "Failed to load manufacturers.");

export const addMake = (name: string) => callService(apiClient.post(`${BASE}/add`, { name }), "Failed to add manufacturer.");

export const updateMake = (id: string, name: string) =>
  callService(apiClient.post(`${BASE}/update`, { _id: id, name }), "Failed to update manufacturer.");

/** Rejects on any refusal, as the delete protocol expects. */
export const deleteMake = (id: string, allowCascade = false) =>
  requireServiceData(apiClient.post(`${BASE}/delete`, allowCascade ? { makeId: id, allowCascade: true } : { makeId: id }));

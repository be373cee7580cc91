import type { EnquiryFolderForm } from "@vornhal/model/records/enquiryFolders";
import { apiClient, callService, requireServiceData, type ServiceResult } from "@/core/service";
import type { FolderRecord } from "./bankFilterLookups";

const base = "/api/v1/records/enquiry-folder";

export const fetchFolderPage = (start: number, end: number): Promise<ServiceResult<FolderRecord[]>> =>
  callService<FolderRecord[]>(apiClient.post(`${base}/view`, { type: "index", index: { start, end } }), "Failed to load folders.");

/** Folders whose name or description holds the text; a failure finds none. */
export async function searchFolders(query: string): Promise<FolderRecord[]> {
  const result = await callService<FolderRecord[]>(apiClient.post(`${base}/search`, { query: query.trim(), limit: 30 }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

export const addFolder = (form: EnquiryFolderForm) => callService(apiClient.post(`${base}/add`, form), "Failed to add folder.");

export const updateFolder = (id: string, form: EnquiryFolderForm) => callService(apiClient.post(`${base}/update`, { _id: id, ...form }), "Failed to update folder.");

/** The delete as the shared delete protocol sends it: it rejects on failure. */
export const deleteFolder = (id: string, allowCascade = false) =>
  requireServiceData(apiClient.post(`${base}/delete`, { _id: id, ...(allowCascade ? { allowCascade } : {}) }), "Failed to delete folder.");

import type { EnquiryFolderForm } from "@vornhal/model/records/enquiryFolders";
import {
  enquiryFolderAddRequest,
  enquiryFolderDeleteRequest,
  enquiryFolderSearchRequest,
  enquiryFolderUpdateRequest,
  enquiryFolderViewRequest,
} from "@vornhal/model/requests";
import { requireRequest, sendRequest } from "@/core/service";

export const fetchFolderPage = (start: number, end: number) =>
  sendRequest(enquiryFolderViewRequest, { type: "index", index: { start, end } }, { fallback: "Failed to load folders." });

/** Folders whose name or description holds the text; a failure finds none. */
export async function searchFolders(query: string) {
  const result = await sendRequest(enquiryFolderSearchRequest, { query: query.trim(), limit: 30 });
  return result.ok ? result.data : [];
}

export const addFolder = (form: EnquiryFolderForm) => sendRequest(enquiryFolderAddRequest, form, { fallback: "Failed to add folder." });

export const updateFolder = (id: string, form: EnquiryFolderForm) =>
  sendRequest(enquiryFolderUpdateRequest, { _id: id, ...form }, { fallback: "Failed to update folder." });

/** The delete as the shared delete protocol sends it: it rejects on failure. */
export const deleteFolder = (id: string, allowCascade = false) =>
  requireRequest(enquiryFolderDeleteRequest, { _id: id, ...(allowCascade ? { allowCascade } : {}) }, { fallback: "Failed to delete folder." });

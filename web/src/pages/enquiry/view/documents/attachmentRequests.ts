import { apiClient, callService, sendServiceForm } from "@/core/service";
import { storedFilesOf, type StoredFile } from "../../shared/documents/documentFiles";

const BASE = "/api/v1/records/enquiry/attachments";
export const ATTACHMENT_DOWNLOAD_PATH = `${BASE}/download`;

/** The documents of one product code, head or make on the enquiry's lines. */
export type DatasheetGroup = { id: string; name: string; attachments: StoredFile[] };
export type DatasheetFiles = Record<"productCodes" | "productHeads" | "makes", DatasheetGroup[]>;

const groupsOf = (value: unknown): DatasheetGroup[] =>
  (Array.isArray(value) ? value : [])
    .filter((group): group is Record<string, unknown> => typeof group === "object" && group !== null)
    .map((group) => ({ id: String(group.id ?? ""), name: String(group.name ?? ""), attachments: storedFilesOf(group.attachments) }));

export async function listEnquiryAttachments(id: string) {
  const result = await callService<{ attachments?: unknown }>(apiClient.post(`${BASE}/info`, { id }), "Failed to load attachments");
  return result.ok ? { ...result, data: storedFilesOf(result.data?.attachments) } : result;
}

export const DATASHEETS_LOAD_FAILED = "Failed to load product datasheet attachments";

export async function listDatasheetFiles(enquiryId: string) {
  const result = await callService<Record<string, unknown>>(
    apiClient.post(`${BASE}/spec-info`, { enquiryId }),
    DATASHEETS_LOAD_FAILED,
  );
  if (!result.ok) return result;
  const data: DatasheetFiles = {
    productCodes: groupsOf(result.data?.productCodes),
    productHeads: groupsOf(result.data?.productHeads),
    makes: groupsOf(result.data?.makes),
  };
  return { ...result, data };
}

export const removeEnquiryAttachment = (id: string, fileId: string) =>
  callService(apiClient.post(`${BASE}/remove`, { id, fileId }), "Failed to remove");

export const uploadEnquiryAttachments = (id: string, files: readonly File[], onPercent: (percent: number) => void) =>
  sendServiceForm(`${BASE}/add`, { fields: { id }, files, onPercent, refusalText: "Upload failed", transportText: "Upload failed" });

export const transferDatasheetFile = (enquiryId: string, fileId: string) =>
  callService(apiClient.post(`${BASE}/transfer`, { enquiryId, fileId }), "Failed to attach");

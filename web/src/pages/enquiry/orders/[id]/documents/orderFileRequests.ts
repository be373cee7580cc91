import { apiClient, callService, sendServiceForm } from "@/core/service";
import { downloadFile, storedFilesOf, type StoredFile } from "../../../shared/documents/documentFiles";

const QUOTATION_BASE = "/api/v1/orders/attachments";
const ADDITIONAL_BASE = "/api/v1/orders/additional-attachments";

async function listFiles(path: string, orderId: string): Promise<{ ok: true; data: StoredFile[] } | { ok: false }> {
  const result = await callService<{ attachments?: unknown }>(apiClient.post(path, { orderId }), "Failed to load attachments");
  return result.ok ? { ok: true, data: storedFilesOf(result.data?.attachments) } : { ok: false };
}

const readFile = async (path: string, orderId: string, fileId: string, onPercent: (percent: number) => void) =>
  (await downloadFile(path, { orderId, fileId }, onPercent)).blob;

/** The files sent with the order's quotation, carried onto it at conversion. */
export const quotationFileRequests = (orderId: string) => ({
  list: () => listFiles(`${QUOTATION_BASE}/info`, orderId),
  download: (fileId: string, onPercent: (percent: number) => void) => readFile(`${QUOTATION_BASE}/stream`, orderId, fileId, onPercent),
});

/** The files attached to the order after conversion; removing and adding only where the user may. */
export const additionalFileRequests = (orderId: string, rights: { canAdd: boolean; canRemove: boolean }) => ({
  list: () => listFiles(`${ADDITIONAL_BASE}/info`, orderId),
  download: (fileId: string, onPercent: (percent: number) => void) => readFile(`${ADDITIONAL_BASE}/stream`, orderId, fileId, onPercent),
  remove: rights.canRemove
    ? (fileId: string) => callService(apiClient.post(`${ADDITIONAL_BASE}/remove`, { id: orderId, fileId }), "Failed to remove attachment")
    : undefined,
  upload: rights.canAdd
    ? (files: readonly File[], onPercent: (percent: number) => void) =>
        sendServiceForm(`${ADDITIONAL_BASE}/add`, { fields: { id: orderId }, files, onPercent, refusalText: "Upload failed", transportText: "Upload failed" })
    : undefined,
});

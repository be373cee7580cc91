import {
  orderAdditionalAttachmentsAddRequest,
  orderAdditionalAttachmentsInfoRequest,
  orderAdditionalAttachmentsRemoveRequest,
  orderAdditionalAttachmentsStreamRequest,
  orderQuotationAttachmentsInfoRequest,
  orderQuotationAttachmentsStreamRequest,
  type FileRequest,
  type orderIdBody,
  type JsonRequest,
  type ListedFile,
} from "@vornhal/model/requests";
import type { z } from "zod";
import { sendRequest, sendRequestForm } from "@/core/service";
import { downloadFile } from "../../../shared/documents/documentFiles";

type FileListRequest = JsonRequest<typeof orderIdBody, z.ZodType<{ attachments: ListedFile[] }>>;

async function listFiles(request: FileListRequest, orderId: string): Promise<{ ok: true; data: ListedFile[] } | { ok: false }> {
  const result = await sendRequest(request, { orderId }, { fallback: "Failed to load attachments" });
  return result.ok ? { ok: true, data: result.data.attachments } : { ok: false };
}

const readFile = async (request: FileRequest, orderId: string, fileId: string, onPercent: (percent: number) => void) =>
  (await downloadFile(request, { orderId, fileId }, onPercent)).blob;

/** The files sent with the order's quotation, carried onto it at conversion. */
export const quotationFileRequests = (orderId: string) => ({
  list: () => listFiles(orderQuotationAttachmentsInfoRequest, orderId),
  download: (fileId: string, onPercent: (percent: number) => void) => readFile(orderQuotationAttachmentsStreamRequest, orderId, fileId, onPercent),
});

/** The files attached to the order after conversion; removing and adding only where the user may. */
export const additionalFileRequests = (orderId: string, rights: { canAdd: boolean; canRemove: boolean }) => ({
  list: () => listFiles(orderAdditionalAttachmentsInfoRequest, orderId),
  download: (fileId: string, onPercent: (percent: number) => void) => readFile(orderAdditionalAttachmentsStreamRequest, orderId, fileId, onPercent),
  remove: rights.canRemove
    ? (fileId: string) => sendRequest(orderAdditionalAttachmentsRemoveRequest, { id: orderId, fileId }, { fallback: "Failed to remove attachment" })
    : undefined,
  upload: rights.canAdd
    ? (files: readonly File[], onPercent: (percent: number) => void) =>
        sendRequestForm(
          orderAdditionalAttachmentsAddRequest,
          { id: orderId },
          { files, onPercent, fallback: "Upload failed", transportFallback: "Upload failed" },
        )
    : undefined,
});

import {
  enquiryPoDocumentRequest,
  enquiryPoDocumentsRequest,
  orderPoDocsInfoRequest,
  orderPoDocsStreamRequest,
  type FileRequest,
  type JsonRequest,
} from "@vornhal/model/requests";
import type { z } from "zod";
import { fetchFile, sendRequest } from "@/core/service/sendRequest";
import { ServiceError } from "@/core/service/serviceReply";

export type PoDocumentSource = "order" | "enquiry";
/** Shows a fetched PO document (the file viewer, handed in by the page). */
export type OpenPoFile = (file: { data: Blob; mimeType?: string; filename: string }) => void;

export type PoDocument = { _id: string; filename: string; mimeType?: string; size?: number };

/** A request listing the PO documents of one record. */
type PoDocumentsInfoRequest = JsonRequest<z.ZodType, z.ZodType<{ docs: PoDocument[] }>>;

/** The requests that list and stream the PO documents of an order or an enquiry, and their parent field. */
export const poDocumentRequests = (source: PoDocumentSource): { info: PoDocumentsInfoRequest; stream: FileRequest; parent: string } =>
  source === "order"
    ? { info: orderPoDocsInfoRequest, stream: orderPoDocsStreamRequest, parent: "orderId" }
    : { info: enquiryPoDocumentsRequest, stream: enquiryPoDocumentRequest, parent: "enquiryId" };

/** The list request's reply, read with its declaration. */
export const postPoDocumentsInfo = (
  info: PoDocumentsInfoRequest,
  body: Record<string, string>,
  options: { fallback?: string; transportFallback?: string } = {},
) => sendRequest(info, body, options);

/** The customer PO documents of an order or an enquiry. */
export async function listPoDocuments(source: PoDocumentSource, parentId: string): Promise<PoDocument[]> {
  const { info, parent } = poDocumentRequests(source);
  const result = await postPoDocumentsInfo(info, { [parent]: parentId }, { fallback: "Failed to load PO docs" });
  if (!result.ok) throw new Error(result.message);
  return result.data.docs;
}

/** One PO document's bytes. */
export async function streamPoDocument(source: PoDocumentSource, parentId: string, fileId: string): Promise<Blob> {
  const { stream, parent } = poDocumentRequests(source);
  const result = await fetchFile(stream, { [parent]: parentId, fileId });
  if (!result.ok) throw new ServiceError(result);
  return result.file;
}

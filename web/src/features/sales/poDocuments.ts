import { orderPoDocsInfoRequest, orderPoDocsStreamRequest } from "@vornhal/model/requests";
import { apiClient } from "@/core/service/apiClient";
import { callService } from "@/core/service/serviceReply";

export type PoDocumentSource = "order" | "enquiry";
/** Shows a fetched PO document (the file viewer, handed in by the page). */
export type OpenPoFile = (file: { data: Blob; mimeType?: string; filename: string }) => void;

export type PoDocument = { _id: string; filename: string; mimeType?: string; size?: number };

/** The requests that list and stream the PO documents of an order or an enquiry, and their parent field. */
export const poDocumentPaths = (source: PoDocumentSource) =>
  source === "order"
    ? { info: orderPoDocsInfoRequest.path, stream: orderPoDocsStreamRequest.path, parent: "orderId" }
    : { info: "/api/v1/records/enquiry/po-docs/info", stream: "/api/v1/records/enquiry/po-docs/stream", parent: "enquiryId" };

/** The customer PO documents of an order or an enquiry. */
export async function listPoDocuments(source: PoDocumentSource, parentId: string): Promise<PoDocument[]> {
  const { info, parent } = poDocumentPaths(source);
  const result = await callService<{ docs?: PoDocument[] }>(apiClient.post(info, { [parent]: parentId }), "Failed to load PO docs");
  if (!result.ok) throw new Error(result.message);
  return Array.isArray(result.data?.docs) ? result.data.docs : [];
}

/** One PO document's bytes. */
export async function streamPoDocument(source: PoDocumentSource, parentId: string, fileId: string): Promise<Blob> {
  const { stream, parent } = poDocumentPaths(source);
  const response = await apiClient.post(stream, { [parent]: parentId, fileId }, { responseType: "blob" });
  return response.data as Blob;
}

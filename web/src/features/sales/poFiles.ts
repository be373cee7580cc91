import axios from "axios";
import { withPercent } from "@/core/loader";
import { apiClient, readServiceBody } from "@/core/service";
import { showToast } from "@/shared/kit";
import { downloadFile } from "./fileDownload";
import { poDocumentPaths, type OpenPoFile, type PoDocument, type PoDocumentSource } from "./poDocuments";

const isPoDocument = (value: unknown): value is PoDocument =>
  typeof value === "object" && value !== null && typeof (value as PoDocument)._id === "string" && typeof (value as PoDocument).filename === "string";

/**
 * The purchase order's documents of an order or an enquiry. A reply that refuses or fails
 * counts as no documents; only a request that got no reply at all rejects.
 */
export async function listPoFiles(source: PoDocumentSource, parentId: string): Promise<PoDocument[]> {
  const { info, parent } = poDocumentPaths(source);
  let body: unknown;
  try {
    body = (await apiClient.post(info, { [parent]: parentId })).data;
  } catch (error) {
    if (!axios.isAxiosError(error) || !error.response) throw error;
    return [];
  }
  const result = readServiceBody<{ docs?: unknown } | undefined>(body);
  const docs = result.ok ? result.data?.docs : undefined;
  return Array.isArray(docs) ? docs.filter(isPoDocument) : [];
}

/** Streams one PO document under the loader, with the share received, and hands it to `openFile`. */
export async function showPoFile(source: PoDocumentSource, parentId: string, document: PoDocument, openFile: OpenPoFile): Promise<void> {
  const { stream, parent } = poDocumentPaths(source);
  try {
    const { blob } = await withPercent("Opening file…", (onPercent) => downloadFile(stream, { [parent]: parentId, fileId: document._id }, onPercent));
    openFile({ data: blob, mimeType: document.mimeType || blob.type || "application/octet-stream", filename: document.filename });
  } catch (error) {
    console.error("Could not open the PO document:", error);
    showToast("Could not open file.", { variant: "danger" });
  }
}

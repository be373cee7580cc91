import { withPercent } from "@/core/loader";
import { ServiceError } from "@/core/service";
import { showToast } from "@/shared/kit";
import { downloadFile } from "./fileDownload";
import { poDocumentRequests, postPoDocumentsInfo, type OpenPoFile, type PoDocument, type PoDocumentSource } from "./poDocuments";

/** Told apart from a refusal: the request got no reply at all. */
const NO_REPLY = "The service could not be reached.";

/**
 * The purchase order's documents of an order or an enquiry. A reply that refuses or fails
 * counts as no documents; only a request that got no reply at all rejects.
 */
export async function listPoFiles(source: PoDocumentSource, parentId: string): Promise<PoDocument[]> {
  const { info, parent } = poDocumentRequests(source);
  const result = await postPoDocumentsInfo(info, { [parent]: parentId }, { transportFallback: NO_REPLY });
  if (!result.ok && result.status === undefined && result.message === NO_REPLY) throw new ServiceError(result);
  return result.ok ? result.data.docs : [];
}

/** Streams one PO document under the loader, with the share received, and hands it to `openFile`. */
export async function showPoFile(source: PoDocumentSource, parentId: string, document: PoDocument, openFile: OpenPoFile): Promise<void> {
  const { stream, parent } = poDocumentRequests(source);
  try {
    const { blob } = await withPercent("Opening file…", (onPercent) => downloadFile(stream, { [parent]: parentId, fileId: document._id }, onPercent));
    openFile({ data: blob, mimeType: document.mimeType || blob.type || "application/octet-stream", filename: document.filename });
  } catch (error) {
    console.error("Could not open the PO document:", error);
    showToast("Could not open file.", { variant: "danger" });
  }
}

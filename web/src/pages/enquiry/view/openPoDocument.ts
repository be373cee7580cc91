import { withPercent } from "@/core/loader";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { streamPoDocument, type PoDocument } from "./enquiryViewRequests";

/** Streams one PO document under the loader, with the share received, into the file viewer. */
export async function openPoDocument(enquiryId: string, document: PoDocument): Promise<void> {
  try {
    const blob = await withPercent("Opening file…", (onPercent) => streamPoDocument(enquiryId, document._id, onPercent));
    const mimeType = document.mimeType || blob.type || "application/octet-stream";
    fileViewer.getState().open({ type: "blob", data: blob, mimeType, filename: document.filename });
  } catch (error) {
    console.error("Could not open the PO document:", error);
    showToast("Could not open file.", { variant: "danger" });
  }
}

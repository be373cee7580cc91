import { withPercent } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { downloadFile, showInFileViewer } from "./documents/documentFiles";
import type { PoDocument } from "./enquiryViewRequests";

/** Streams one PO document under the loader, with the share received, into the file viewer. */
export async function openPoDocument(enquiryId: string, document: PoDocument): Promise<void> {
  try {
    const { blob } = await withPercent("Opening file…", (onPercent) =>
      downloadFile("/api/v1/records/enquiry/po-docs/stream", { enquiryId, fileId: document._id }, onPercent),
    );
    showInFileViewer(blob, document.mimeType, document.filename);
  } catch (error) {
    console.error("Could not open the PO document:", error);
    showToast("Could not open file.", { variant: "danger" });
  }
}

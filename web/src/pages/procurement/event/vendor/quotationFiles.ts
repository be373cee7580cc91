import { percentOf, withPercent } from "@/core/loader";
import { apiClient } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { plainFileName } from "@/features/followUp";
import { showToast } from "@/shared/kit";

type QuotationFile = { _id: string; filename?: string; mimeType?: string };

/** Opens one file of the vendor's quotation in the file viewer, typed as the service serves it. */
export async function openQuotationFile(vendorInvitationId: string, file: QuotationFile): Promise<void> {
  try {
    const response = await withPercent("Opening file…", (onPercent) =>
      apiClient.post(
        "/api/v1/procurement/quotation/attachment/download",
        { vendorInvitationId, fileId: file._id },
        { responseType: "blob", onDownloadProgress: (event) => onPercent(percentOf(event.loaded, event.total)) },
      ),
    );
    const served = String(response.headers?.["content-type"] ?? "").split(";")[0]!.trim();
    const mimeType = served || file.mimeType || "application/octet-stream";
    fileViewer.getState().open({ type: "blob", data: response.data as Blob, mimeType, filename: plainFileName(file.filename, "file") });
  } catch {
    showToast("Failed to open file", { variant: "danger" });
  }
}

import { quotationFileRequest } from "@vornhal/model/requests";
import { underLoader } from "@/core/loader";
import { fetchFile } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { plainFileName } from "@/features/followUp";
import { showToast } from "@/shared/kit";

type QuotationFile = { _id: string; filename?: string; mimeType?: string };

/** Opens one file of the vendor's quotation in the file viewer, typed as the service serves it. */
export async function openQuotationFile(vendorInvitationId: string, file: QuotationFile): Promise<void> {
  const result = await underLoader("Opening file…", () => fetchFile(quotationFileRequest, { vendorInvitationId, fileId: file._id }));
  if (!result.ok) {
    showToast("Failed to open file", { variant: "danger" });
    return;
  }
  const served = result.file.type.split(";")[0]!.trim();
  const mimeType = served || file.mimeType || "application/octet-stream";
  fileViewer.getState().open({ type: "blob", data: result.file, mimeType, filename: plainFileName(file.filename, "file") });
}

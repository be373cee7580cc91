import { deliveryAttachmentDownloadRequest } from "@vornhal/model/requests";
import { withPercent } from "@/core/loader";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { downloadFile } from "@/features/sales/fileDownload";
import type { ReceiptFile } from "./receiptRequests";

/** "PDF" for "challan.pdf"; "FILE" without an extension. */
export function fileFormat(filename: string | null | undefined): string {
  const name = filename ?? "";
  const dot = name.lastIndexOf(".");
  return dot >= 0 && dot < name.length - 1 ? name.slice(dot + 1).toUpperCase() : "FILE";
}

/** Streams a delivery's file (its own or its order's PO document) under the loader into the file viewer. */
export async function openReceiptFile(deliveryId: string, file: ReceiptFile): Promise<void> {
  try {
    const { blob, contentType } = await withPercent("Opening file…", (onPercent) =>
      downloadFile(deliveryAttachmentDownloadRequest, { deliveryId, fileId: file._id }, onPercent),
    );
    const mimeType = contentType.split(";")[0]?.trim() || file.mimeType || "application/octet-stream";
    fileViewer.getState().open({ type: "blob", data: blob, mimeType, filename: file.filename ?? "file" });
  } catch {
    showToast("Failed to open attachment", { variant: "danger" });
  }
}

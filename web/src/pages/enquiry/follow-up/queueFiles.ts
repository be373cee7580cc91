import { percentOf, withPercent } from "@/core/loader";
import { apiClient } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { saveFile, showToast } from "@/shared/kit";
import { plainFileName } from "./queueItemTexts";

const DOWNLOAD_PATH = "/api/v1/records/quotation-queue/download-file";

type QueueFileRef = { queueId: string; fileId: string; filename?: string; mimeType?: string };

async function fetchQueueFile(file: QueueFileRef, download: boolean, onPercent: (percent: number) => void): Promise<Blob> {
  const response = await apiClient.post(
    DOWNLOAD_PATH,
    { queueId: file.queueId, fileId: file.fileId, download },
    { responseType: "blob", onDownloadProgress: (event) => onPercent(percentOf(event.loaded, event.total)) },
  );
  return response.data as Blob;
}

/** Opens one file of a queue item in the file viewer. */
export async function viewQueueFile(file: QueueFileRef): Promise<void> {
  try {
    const blob = await withPercent("Loading file…", (onPercent) => fetchQueueFile(file, false, onPercent));
    fileViewer.getState().open({ type: "blob", data: blob, mimeType: file.mimeType || "application/octet-stream", filename: plainFileName(file.filename, "file") });
  } catch {
    showToast("Failed to load file.", { variant: "danger" });
  }
}

/** Saves one file of a queue item under its own name, never a path. */
export async function downloadQueueFile(file: QueueFileRef): Promise<void> {
  try {
    const blob = await withPercent("Downloading…", (onPercent) => fetchQueueFile(file, true, onPercent));
    await saveFile(blob, plainFileName(file.filename, "file"), file.mimeType || undefined);
  } catch {
    showToast("Failed to download.", { variant: "danger" });
  }
}

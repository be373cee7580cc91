import type { FileRequest } from "@vornhal/model/requests";
import { withPercent } from "@/core/loader";
import { fetchFile, ServiceError } from "@/core/service";
import { saveFile, showToast } from "@/shared/kit";
import { plainFileName } from "./mailQueueTexts";

export type QueueFileRef = { queueId: string; fileId: string; filename?: string; mimeType?: string };

/** Viewing and saving the files of one mail queue, through its download request. */
export type QueueFileCalls = {
  view: (file: QueueFileRef) => Promise<void>;
  download: (file: QueueFileRef) => Promise<void>;
};

/** Shows a fetched file; the page hands in the file viewer's opener. */
export type ShowFile = (blob: Blob, mimeType: string, filename: string) => void;

/** What a view says when a file could not be opened or saved. */
export type QueueFileFailureTexts = { view: string; download: string };

const defaultFailureTexts: QueueFileFailureTexts = { view: "Failed to load file.", download: "Failed to download." };

/** The file calls of the queue whose files come from `download` ({queueId, fileId, download}). */
export function mailQueueFileCalls(
  downloadRequest: FileRequest,
  showFile: ShowFile,
  failed: QueueFileFailureTexts = defaultFailureTexts,
): QueueFileCalls {
  async function fetchQueueFile(file: QueueFileRef, download: boolean, onPercent: (percent: number) => void): Promise<Blob> {
    const result = await fetchFile(downloadRequest, { queueId: file.queueId, fileId: file.fileId, download }, { onPercent });
    if (!result.ok) throw new ServiceError(result);
    return result.file;
  }

  return {
    /** Opens one file of a queue item in the file viewer. */
    async view(file) {
      try {
        const blob = await withPercent("Loading file…", (onPercent) => fetchQueueFile(file, false, onPercent));
        showFile(blob, file.mimeType || "application/octet-stream", plainFileName(file.filename, "file"));
      } catch {
        showToast(failed.view, { variant: "danger" });
      }
    },
    /** Saves one file of a queue item under its own name, never a path. */
    async download(file) {
      try {
        const blob = await withPercent("Downloading…", (onPercent) => fetchQueueFile(file, true, onPercent));
        await saveFile(blob, plainFileName(file.filename, "file"), file.mimeType || undefined);
      } catch {
        showToast(failed.download, { variant: "danger" });
      }
    },
  };
}

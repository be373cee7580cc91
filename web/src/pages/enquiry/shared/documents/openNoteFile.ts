import type { FileRequest } from "@vornhal/model/requests";
import { withPercent } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { downloadFile, showInFileViewer, type StoredFile } from "./documentFiles";

/** The content type of a download, without its parameters. */
const mediaTypeOf = (contentType: string) => contentType.split(";")[0]!.trim();

/**
 * Downloads one file of a note under "Opening file…" with the share received, and shows it in the
 * file viewer typed by the reply, else by the listed type.
 */
export async function openNoteFile(request: FileRequest, body: Record<string, unknown>, file: StoredFile): Promise<void> {
  try {
    const { blob, contentType } = await withPercent("Opening file…", (onPercent) => downloadFile(request, body, onPercent));
    showInFileViewer(blob, mediaTypeOf(contentType) || file.mimeType, file.filename);
  } catch (error) {
    console.error("Failed to open file:", error);
    showToast("Failed to open file", { variant: "danger" });
  }
}

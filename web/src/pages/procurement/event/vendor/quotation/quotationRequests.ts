import { quotationFilesUploadRequest } from "@vornhal/model/requests";
import { sendRequestForm } from "@/core/service";
import type { AttachedFile } from "./quotationFormState";

export const UPLOAD_FAILED_TEXT = "Upload failed";

export type UploadOutcome = { ok: true; files: AttachedFile[]; message: string } | { ok: false; message: string };

/** Uploads the files in one request; the service answers the stored files beside `data`. */
export async function uploadQuotationFiles(files: readonly File[]): Promise<UploadOutcome> {
  const result = await sendRequestForm(
    quotationFilesUploadRequest,
    {},
    { files, fallback: UPLOAD_FAILED_TEXT, transportFallback: UPLOAD_FAILED_TEXT },
  );
  if (!result.ok) return { ok: false, message: result.message };
  return { ok: true, files: result.extras.files, message: result.message };
}

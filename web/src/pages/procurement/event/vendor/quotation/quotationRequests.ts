import { sendServiceForm } from "@/core/service";
import type { AttachedFile } from "./quotationFormState";

export const UPLOAD_FAILED_TEXT = "Upload failed";

export type UploadOutcome = { ok: true; files: AttachedFile[]; message: string } | { ok: false; message: string };

const asFile = (value: unknown): AttachedFile | undefined => {
  const file = (value ?? {}) as Record<string, unknown>;
  if (typeof file.id !== "string") return undefined;
  return { id: file.id, filename: typeof file.filename === "string" ? file.filename : "Attachment", size: typeof file.size === "number" ? file.size : undefined };
};

/** Uploads the files in one request; the service answers the stored files beside `data`. */
export async function uploadQuotationFiles(files: readonly File[]): Promise<UploadOutcome> {
  const result = await sendServiceForm("/api/v1/procurement/quotation/upload-attachment", {
    fields: {},
    files,
    refusalText: UPLOAD_FAILED_TEXT,
    transportText: UPLOAD_FAILED_TEXT,
  });
  if (!result.ok) return { ok: false, message: result.message };
  const listed = Array.isArray(result.body.files) ? result.body.files : [];
  return { ok: true, files: listed.map(asFile).filter((file): file is AttachedFile => file !== undefined), message: result.message };
}

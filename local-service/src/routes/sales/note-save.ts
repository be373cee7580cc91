import { ApiError } from "../../http/api-error.ts";
import type { MultipartBody } from "../../http/multipart-form.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { releaseFiles } from "../../files/file-references.ts";
import { keepUploads } from "../../files/file-store.ts";
import { listedDocuments, totalSize } from "../master-records/attachments-routes.ts";
import { formFiles, jsonIdList, requireListedFile, uploaderOf } from "./enquiry-documents.ts";

/** A note's files together. */
export const noteFilesLimitBytes = 50 * 1024 * 1024;
/** The form reader cuts a text field at 64 KB; a note that long would be saved cut short. */
const noteHtmlLimitBytes = 64 * 1024 - 1;

type NoteChange = { html: string; fileIds: string[]; updatedBy: string; updatedAt: number };

/**
 * Saves what a note's form asks for: its HTML, and its files once those named in `removeFileIds`
 * (each one of `stored`) are dropped and the new ones kept, all within 50 MB together. `write`
 * stores the change; the dropped files go after it unless something else still names them.
 * Synchronous, so the note is checked as it is when it is written.
 */
export function saveNote(
  ctx: ServiceContext,
  form: MultipartBody | undefined,
  firmId: string,
  user: StoredRecord,
  stored: readonly string[],
  write: (change: NoteChange) => void,
): void {
  const html = form?.fields.html ?? "";
  if (Buffer.byteLength(html) >= noteHtmlLimitBytes) throw new ApiError(413, "NOTE_TOO_LONG", "The note is too long to save.");
  const removed = new Set(jsonIdList(form, "removeFileIds").map((id) => requireListedFile(stored, id)));
  const kept = stored.filter((id) => !removed.has(id));
  const files = formFiles(form);
  const total = totalSize(listedDocuments(ctx, kept)) + totalSize(files);
  if (total > noteFilesLimitBytes) {
    throw new ApiError(413, "NOTE_FILES_LIMIT", `These files would push the note to ${(total / (1024 * 1024)).toFixed(1)} MB — limit is 50 MB.`);
  }
  const fileIds = [...kept, ...keepUploads(ctx, uploaderOf(firmId, user), files)];
  write({ html, fileIds, updatedBy: user._id, updatedAt: Date.now() });
  releaseFiles(ctx, removed);
}

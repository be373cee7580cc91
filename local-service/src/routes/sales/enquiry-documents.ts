import { z } from "zod";
import { enquiryAttachmentFileBody, enquiryFileBody } from "@vornhal/model/requests";
import { ApiError, notFound } from "../../http/api-error.ts";
import type { MultipartBody, UploadedFile } from "../../http/multipart-form.ts";
import { parseBody } from "../../http/validate.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import type { Uploader } from "../../files/file-store.ts";
import { uploaderName } from "../master-records/attachments-routes.ts";
import { requireObjectId } from "../records-routes.ts";

/** Reading an enquiry's documents needs the right to see enquiries. */
export const enquiryReaders = { kind: "session", permissions: ["enquiry.view"] } as const;

export const idList = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

/** A request naming one file of an enquiry, as `download` and `remove` send it. */
export const enquiryFileRequest = (enquiryField: "id" | "enquiryId") => (enquiryField === "id" ? enquiryAttachmentFileBody : enquiryFileBody);

/** The file id when it is among `allowed`; 404 otherwise (another enquiry's or another firm's file). */
export function requireListedFile(allowed: readonly string[], fileId: unknown, what = "Attachment"): string {
  const id = requireObjectId(fileId);
  if (!allowed.includes(id)) throw notFound(what);
  return id;
}

/** The files sent in the multipart field `files`. */
export const formFiles = (form: MultipartBody | undefined): UploadedFile[] => (form?.files ?? []).filter((file) => file.field === "files");

/** A JSON list of ids sent as a form field; missing or empty means none. */
export function jsonIdList(form: MultipartBody | undefined, field: string): string[] {
  const raw = form?.fields[field];
  if (raw === undefined || raw.trim() === "") return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    throw new ApiError(400, "INVALID_REQUEST", `${field} must be a JSON list of file ids.`);
  }
  return parseBody(z.array(z.string(), { error: `${field} must be a JSON list of file ids.` }), parsed);
}

export const uploaderOf = (firmId: string, user: StoredRecord): Uploader => ({ firmId, userId: user._id, name: uploaderName(user) });

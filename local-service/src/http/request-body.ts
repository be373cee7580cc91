import type { IncomingMessage } from "node:http";
import { ApiError } from "./api-error.ts";

export const jsonBodyLimitBytes = 1024 * 1024;
/** One file may be 50 MB; the form around it adds a little. */
export const uploadFileLimitBytes = 50 * 1024 * 1024;
const multipartBodyLimitBytes = uploadFileLimitBytes + 1024 * 1024;

export interface UploadedFile {
  readonly field: string;
  readonly filename: string;
  readonly mimeType: string;
  readonly bytes: Uint8Array;
}

export interface MultipartBody {
  /** Text fields; nested values arrive as JSON strings and stay text here. */
  readonly fields: Record<string, string>;
  readonly files: UploadedFile[];
}

async function readRaw(req: IncomingMessage, limit: number): Promise<Buffer> {
  const declared = Number(req.headers["content-length"] ?? "0");
  if (declared > limit) throw new ApiError(413, "PAYLOAD_TOO_LARGE", "The request is too large.");
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of req) {
    size += (chunk as Buffer).length;
    if (size > limit) throw new ApiError(413, "PAYLOAD_TOO_LARGE", "The request is too large.");
    chunks.push(chunk as Buffer);
  }
  return Buffer.concat(chunks);
}

function contentType(req: IncomingMessage): string {
  return (req.headers["content-type"] ?? "").split(";")[0]!.trim().toLowerCase();
}

/** A JSON body; an empty body reads as {}. */
export async function readJsonBody(req: IncomingMessage): Promise<unknown> {
  const raw = await readRaw(req, jsonBodyLimitBytes);
  if (raw.length === 0) return {};
  const type = contentType(req);
  if (type !== "application/json" && type !== "") {
    throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the request as JSON.");
  }
  try {
    return JSON.parse(raw.toString("utf8"));
  } catch {
    throw new ApiError(400, "INVALID_JSON", "The request body is not valid JSON.");
  }
}

/** A multipart form; files travel in field `files` or `file` (a restore's backup in `archive`). */
export async function readMultipartBody(req: IncomingMessage, limitBytes = multipartBodyLimitBytes): Promise<MultipartBody> {
  if (contentType(req) !== "multipart/form-data") {
    throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the file as multipart form data.");
  }
  const raw = await readRaw(req, limitBytes);
  let form: FormData;
  try {
    form = await new Response(new Blob([new Uint8Array(raw)]), { headers: { "content-type": req.headers["content-type"]! } }).formData();
  } catch {
    throw new ApiError(400, "INVALID_FORM", "The form data could not be read.");
  }
  const fields: Record<string, string> = {};
  const files: UploadedFile[] = [];
  for (const [name, value] of form.entries()) {
    if (typeof value === "string") {
      fields[name] = value;
    } else if (name === "files" || name === "file" || name === "archive") {
      if (value.size > uploadFileLimitBytes) {
        throw new ApiError(413, "PAYLOAD_TOO_LARGE", `Max size per file is 50 MB. Skipped: ${value.name}`);
      }
      files.push({
        field: name,
        filename: value.name,
        mimeType: value.type || "application/octet-stream",
        bytes: new Uint8Array(await value.arrayBuffer()),
      });
    }
  }
  return { fields, files };
}

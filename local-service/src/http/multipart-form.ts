import { randomUUID } from "node:crypto";
import { closeSync, createWriteStream, openSync, readSync } from "node:fs";
import { readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { Transform } from "node:stream";
import { pipeline } from "node:stream/promises";
import type { FastifyRequest } from "fastify";
import { ApiError } from "./api-error.ts";

/** One file may be 50 MB; the form around it adds a little. */
export const uploadFileLimitBytes = 50 * 1024 * 1024;
const formAllowanceBytes = 1024 * 1024;
export const multipartBodyLimitBytes = uploadFileLimitBytes + formAllowanceBytes;
/** All documents of one record together, where nothing narrower applies. */
export const recordDocumentsLimitBytes = 200 * 1024 * 1024;
/** A request carrying several documents at once: up to what one record may hold, and its form. */
export const severalFilesBodyLimitBytes = recordDocumentsLimitBytes + formAllowanceBytes;
/** The body limit of a request whose files together may be `filesBytes`. */
export const formLimitFor = (filesBytes: number) => filesBytes + formAllowanceBytes;
const fieldLimitBytes = 64 * 1024;

/** An uploaded file, kept in a temporary file until the reply has gone (or the file store takes it). */
export interface UploadedFile {
  readonly field: string;
  readonly filename: string;
  readonly mimeType: string;
  readonly size: number;
  /** Where the bytes wait on disk. */
  readonly path: string;
  /** The whole file. */
  read(): Promise<Uint8Array>;
  /** Its first `count` bytes (a type check needs no more). */
  readHead(count: number): Uint8Array;
}

export interface MultipartBody {
  /** Text fields; nested values arrive as JSON strings and stay text here. */
  readonly fields: Record<string, string>;
  readonly files: UploadedFile[];
}

/** Files travel in field `files` or `file` (a restore's backup in `archive`); others are ignored. */
const fileFields = new Set(["files", "file", "archive"]);

const temporaryFiles = new WeakMap<FastifyRequest, string[]>();

/** The first `count` bytes of a file on disk. */
export function readFileHead(file: string, count: number): Uint8Array {
  const handle = openSync(file, "r");
  try {
    const head = Buffer.alloc(count);
    const read = readSync(handle, head, 0, count, 0);
    return new Uint8Array(head.subarray(0, read));
  } finally {
    closeSync(handle);
  }
}

function keptFile(field: string, filename: string, mimeType: string, size: number, file: string): UploadedFile {
  return {
    field,
    filename,
    mimeType,
    size,
    path: file,
    read: async () => new Uint8Array(await readFile(file)),
    readHead: (count) => readFileHead(file, Math.min(count, size)),
  };
}

const tooLarge = (limitBytes: number) =>
  new ApiError(413, "PAYLOAD_TOO_LARGE", `The files of one request may be ${Math.floor(limitBytes / (1024 * 1024))} MB together.`);

/** Counts the bytes of all files of one request and stops the stream past the limit. */
function requestBytesCounter(limitBytes: number, counted: { bytes: number }): Transform {
  return new Transform({
    transform(chunk: Buffer, _encoding, done) {
      counted.bytes += chunk.length;
      if (counted.bytes > limitBytes) done(tooLarge(limitBytes));
      else done(null, chunk);
    },
  });
}

const missingName = (field: string) => new ApiError(400, "FILE_NAME_REQUIRED", `The file in field \`${field}\` has no file name.`);

/**
 * Streams a multipart form: each file goes to a temporary file (never whole into memory). A file
 * over 50 MB is refused with its name, and the files together past `limitBytes` as the request;
 * both while the bytes arrive, whatever the request declared. `releaseUploads` deletes the files.
 */
export async function readMultipartForm(request: FastifyRequest, limitBytes = multipartBodyLimitBytes): Promise<MultipartBody> {
  if (!request.isMultipart()) throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the file as multipart form data.");
  const kept: string[] = [];
  temporaryFiles.set(request, kept);
  const fields: Record<string, string> = {};
  const files: UploadedFile[] = [];
  const counted = { bytes: 0 };
  const parts = request.parts({
    limits: { fileSize: uploadFileLimitBytes, fieldSize: fieldLimitBytes, fields: 100, files: 100, parts: 200 },
  });
  try {
    for await (const part of parts) {
      if (part.type === "field") {
        // A file sent without a file name arrives as a field of the files' name.
        if (fileFields.has(part.fieldname)) throw missingName(part.fieldname);
        if (typeof part.value === "string") fields[part.fieldname] = part.value;
        continue;
      }
      if (!fileFields.has(part.fieldname)) {
        part.file.resume();
        continue;
      }
      if (!part.filename) throw missingName(part.fieldname);
      const file = path.join(os.tmpdir(), `vornhal-upload-${randomUUID()}`);
      kept.push(file);
      const before = counted.bytes;
      await pipeline(part.file, requestBytesCounter(limitBytes, counted), createWriteStream(file));
      if (part.file.truncated) {
        throw new ApiError(413, "PAYLOAD_TOO_LARGE", `Max size per file is 50 MB. Skipped: ${part.filename}`);
      }
      files.push(keptFile(part.fieldname, part.filename, part.mimetype || "application/octet-stream", counted.bytes - before, file));
    }
  } catch (error) {
    if (error instanceof ApiError) throw error;
    const status = (error as { statusCode?: number }).statusCode;
    if (status === 413) throw tooLarge(limitBytes);
    throw new ApiError(400, "INVALID_FORM", "The form data could not be read.");
  }
  return { fields, files };
}

/** Deletes the temporary files of a request's form (after its reply, or when it failed). */
export async function releaseUploads(request: FastifyRequest): Promise<void> {
  const kept = temporaryFiles.get(request);
  if (!kept) return;
  temporaryFiles.delete(request);
  await Promise.all(kept.map((file) => rm(file, { force: true })));
}

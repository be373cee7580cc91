import { randomUUID } from "node:crypto";
import { createWriteStream } from "node:fs";
import { open, rm } from "node:fs/promises";
import { readFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pipeline } from "node:stream/promises";
import type { FastifyRequest } from "fastify";
import { ApiError } from "./api-error.ts";

/** One file may be 50 MB; the form around it adds a little. */
export const uploadFileLimitBytes = 50 * 1024 * 1024;
export const multipartBodyLimitBytes = uploadFileLimitBytes + 1024 * 1024;
const fieldLimitBytes = 64 * 1024;

/** An uploaded file, kept in a temporary file until the reply has gone. */
export interface UploadedFile {
  readonly field: string;
  readonly filename: string;
  readonly mimeType: string;
  readonly size: number;
  /** The whole file. */
  read(): Promise<Uint8Array>;
  /** Its first `count` bytes (a type check needs no more). */
  readHead(count: number): Promise<Uint8Array>;
}

export interface MultipartBody {
  /** Text fields; nested values arrive as JSON strings and stay text here. */
  readonly fields: Record<string, string>;
  readonly files: UploadedFile[];
}

/** Files travel in field `files` or `file` (a restore's backup in `archive`); others are ignored. */
const fileFields = new Set(["files", "file", "archive"]);

const temporaryFiles = new WeakMap<FastifyRequest, string[]>();

function keptFile(field: string, filename: string, mimeType: string, size: number, file: string): UploadedFile {
  return {
    field,
    filename,
    mimeType,
    size,
    read: async () => new Uint8Array(await readFile(file)),
    readHead: async (count) => {
      const handle = await open(file, "r");
      try {
        const head = Buffer.alloc(Math.min(count, size));
        await handle.read(head, 0, head.length, 0);
        return new Uint8Array(head);
      } finally {
        await handle.close();
      }
    },
  };
}

/**
 * Streams a multipart form: each file goes to a temporary file (never whole into memory),
 * a file over 50 MB is refused with its name. `releaseUploads` deletes the files.
 */
export async function readMultipartForm(request: FastifyRequest): Promise<MultipartBody> {
  if (!request.isMultipart()) throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the file as multipart form data.");
  const kept: string[] = [];
  temporaryFiles.set(request, kept);
  const fields: Record<string, string> = {};
  const files: UploadedFile[] = [];
  const parts = request.parts({
    limits: { fileSize: uploadFileLimitBytes, fieldSize: fieldLimitBytes, fields: 100, files: 100, parts: 200 },
  });
  try {
    for await (const part of parts) {
      if (part.type === "field") {
        if (typeof part.value === "string") fields[part.fieldname] = part.value;
        continue;
      }
      if (!fileFields.has(part.fieldname)) {
        part.file.resume();
        continue;
      }
      const file = path.join(os.tmpdir(), `vornhal-upload-${randomUUID()}`);
      kept.push(file);
      let size = 0;
      part.file.on("data", (chunk: Buffer) => (size += chunk.length));
      await pipeline(part.file, createWriteStream(file));
      if (part.file.truncated) {
        throw new ApiError(413, "PAYLOAD_TOO_LARGE", `Max size per file is 50 MB. Skipped: ${part.filename}`);
      }
      files.push(keptFile(part.fieldname, part.filename, part.mimetype || "application/octet-stream", size, file));
    }
  } catch (error) {
    if (error instanceof ApiError) throw error;
    const status = (error as { statusCode?: number }).statusCode;
    if (status === 413) throw new ApiError(413, "PAYLOAD_TOO_LARGE", "The request is too large.");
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

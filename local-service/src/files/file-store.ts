import { copyFileSync, existsSync, mkdtempSync, readFileSync, renameSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { readFileHead, type UploadedFile } from "../http/multipart-form.ts";
import type { ServiceContext } from "../service-context.ts";
import { isObjectId, unguessableObjectId } from "../store/object-id.ts";
import { fileKind } from "../users/user-records.ts";
import { documentTypeOf } from "./document-type.ts";

/** The bytes a type check reads from the head of a file (office documents name their parts early). */
const typeCheckBytes = 64 * 1024;

export interface Uploader {
  readonly firmId: string;
  readonly userId: string;
  readonly name: string;
}

/** The folder of each running service that holds the bytes of uploaded files, one file per id. */
const folders = new WeakMap<ServiceContext, string>();

function folderOf(ctx: ServiceContext): string {
  let folder = folders.get(ctx);
  if (!folder) folders.set(ctx, (folder = mkdtempSync(path.join(os.tmpdir(), "vornhal-files-"))));
  return folder;
}

const bytesPath = (ctx: ServiceContext, fileId: string) => (isObjectId(fileId) ? path.join(folderOf(ctx), fileId) : undefined);

function moveFile(from: string, to: string): void {
  try {
    renameSync(from, to);
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code !== "EXDEV") throw error;
    copyFileSync(from, to);
    rmSync(from, { force: true });
  }
}

/** A file name as the client may show it: no folders, no control characters, at most 200 characters. */
export function cleanFilename(raw: string): string {
  const base = raw
    .split(/[\\/]/)
    .pop()!
    // eslint-disable-next-line no-control-regex
    .replace(/[\u0000-\u001f\u007f]/g, "")
    .trim();
  return (base || "file").slice(0, 200);
}

/**
 * Keeps uploaded files as documents of the firm, each typed by its bytes, and returns their new
 * (unguessable) ids. The bytes move from the upload's temporary file to the store on disk and are
 * never read whole. It is synchronous, so that a route's check, the keeping of the files and the
 * write that lists them happen in one step that no other request can come between.
 */
export function keepUploads(ctx: ServiceContext, uploader: Uploader, files: readonly UploadedFile[]): string[] {
  const kept: string[] = [];
  try {
    for (const file of files) {
      const id = unguessableObjectId();
      const target = bytesPath(ctx, id)!;
      moveFile(file.path, target);
      kept.push(id);
      ctx.store.insert(fileKind, {
        _id: id,
        firmId: uploader.firmId,
        filename: cleanFilename(file.filename),
        // Decided from the bytes, never from what the uploader declared.
        mimeType: documentTypeOf(readFileHead(target, typeCheckBytes)),
        size: file.size,
        uploadedBy: uploader.userId,
        uploadedByName: uploader.name,
      });
    }
  } catch (error) {
    for (const id of kept) discardStoredFile(ctx, id);
    throw error;
  }
  return kept;
}

/** The bytes of a stored file: those on disk, or those its record carries (the seed's, made PDFs). */
export function storedFileBytes(ctx: ServiceContext, fileId: string): Uint8Array | undefined {
  const file = ctx.store.get(fileKind, fileId);
  if (!file) return undefined;
  if (file.bytes instanceof Uint8Array) return file.bytes;
  const onDisk = bytesPath(ctx, fileId);
  return onDisk && existsSync(onDisk) ? new Uint8Array(readFileSync(onDisk)) : undefined;
}

/** Deletes a stored file: its entry, which the storage use counts, and its bytes. */
export function discardStoredFile(ctx: ServiceContext, fileId: string): void {
  ctx.store.remove(fileKind, fileId);
  const onDisk = bytesPath(ctx, fileId);
  if (onDisk) rmSync(onDisk, { force: true });
}

/** Deletes every uploaded file's bytes (a reset back to the seed, or the service closing). */
export function dropAllStoredBytes(ctx: ServiceContext): void {
  const folder = folders.get(ctx);
  if (!folder) return;
  folders.delete(ctx);
  rmSync(folder, { recursive: true, force: true });
}

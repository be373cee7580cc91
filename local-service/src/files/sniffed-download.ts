import { notFound } from "../http/api-error.ts";
import { blob } from "../http/reply.ts";
import type { ServiceContext } from "../service-context.ts";
import { fileKind } from "../users/user-records.ts";
import { documentTypeOf } from "./document-type.ts";
import { storedFileBytes } from "./file-store.ts";

/**
 * A stored file of the firm as a download, typed by what its bytes show: a supplier's claim
 * about the type is never passed on, so anything unrecognised goes out as a plain octet stream.
 */
export function sniffedDownload(ctx: ServiceContext, firmId: string, fileId: string) {
  const file = ctx.store.get(fileKind, fileId);
  const bytes = file?.firmId === firmId ? storedFileBytes(ctx, fileId) : undefined;
  if (!file || !bytes) throw notFound("File");
  return blob(bytes, documentTypeOf(bytes), String(file.filename ?? "file"));
}

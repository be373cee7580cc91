import type { ServiceContext } from "../service-context.ts";
import { isObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { fileKind } from "../users/user-records.ts";
import { discardStoredFile } from "./file-store.ts";

/**
 * Kinds whose records name no file of their own: the files themselves, and the edit histories,
 * which remember what an enquiry or a purchase order listed before and after each edit.
 */
const namingNothing = new Set([fileKind, "EnquiryEditLogs", "PurchaseOrderEditLogs"]);

/** Adds to `found` each of the `wanted` ids that appears anywhere in `value`. */
function collectNamed(value: unknown, wanted: ReadonlySet<string>, found: Set<string>): void {
  if (typeof value === "string") {
    if (wanted.has(value)) found.add(value);
    return;
  }
  if (value === null || typeof value !== "object" || ArrayBuffer.isView(value)) return;
  for (const inner of Array.isArray(value) ? value : Object.values(value)) collectNamed(inner, wanted, found);
}

/** The records that name a file, each with its kind (a file may be shared by several). */
export function recordsNamingFile(ctx: ServiceContext, fileId: string): Array<{ kind: string; record: Readonly<StoredRecord> }> {
  const wanted = new Set([fileId]);
  const naming: Array<{ kind: string; record: Readonly<StoredRecord> }> = [];
  ctx.store.forEachRecord((kind, record) => {
    if (namingNothing.has(kind)) return;
    const found = new Set<string>();
    collectNamed(record, wanted, found);
    if (found.size > 0) naming.push({ kind, record });
  });
  return naming;
}

/** The stored files that these records name, wherever in them. */
export function filesNamedBy(ctx: ServiceContext, records: ReadonlyArray<Readonly<StoredRecord>>): string[] {
  const candidates = new Set<string>();
  const strings = (value: unknown): void => {
    if (typeof value === "string") {
      if (isObjectId(value)) candidates.add(value);
    } else if (value !== null && typeof value === "object" && !ArrayBuffer.isView(value)) {
      for (const inner of Array.isArray(value) ? value : Object.values(value)) strings(inner);
    }
  };
  for (const record of records) {
    const { _id: _own, ...fields } = record;
    strings(fields);
  }
  return [...candidates].filter((id) => ctx.store.get(fileKind, id) !== undefined);
}

/**
 * Lets go of files a record no longer names: each is deleted, bytes and entry, unless another
 * record still names it (a product's document an enquiry took over stays with the enquiry).
 * Call it after the write that dropped the names, in the same step.
 */
export function releaseFiles(ctx: ServiceContext, fileIds: Iterable<string>): void {
  const wanted = new Set(fileIds);
  if (wanted.size === 0) return;
  const stillNamed = new Set<string>();
  ctx.store.forEachRecord((kind, record) => {
    if (!namingNothing.has(kind)) collectNamed(record, wanted, stillNamed);
  });
  for (const id of wanted) if (!stillNamed.has(id)) discardStoredFile(ctx, id);
}

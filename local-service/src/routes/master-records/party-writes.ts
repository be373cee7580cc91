import { ApiError, notFound } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isDeleted } from "../deleted-records.ts";
import { requireObjectId } from "../records-routes.ts";

/** The firm's record of `kind` with that id, or 404: ids from another firm are treated as unknown. */
export function requireOwnRecord(ctx: ServiceContext, kind: string, firmId: string, id: unknown, what: string): StoredRecord {
  const record = ctx.store.get(kind, requireObjectId(id));
  if (!record || record.firmId !== firmId || isDeleted(record)) throw notFound(what);
  return record;
}

/** Every id of the list must name a record of the firm; a stray id would leave a dangling reference. */
export function requireOwnIds(ctx: ServiceContext, kind: string, firmId: string, ids: readonly string[], what: string): string[] {
  const normalised = [...new Set(ids.map((id) => requireObjectId(id)))];
  for (const id of normalised) {
    const record = ctx.store.get(kind, id);
    if (!record || record.firmId !== firmId) throw new ApiError(400, "UNKNOWN_REFERENCE", `Unknown ${what}: ${id}`);
  }
  return normalised;
}

/** The `update` body shape shared by customers and suppliers: {_id, data}. */
export function updateTarget(body: unknown): { id: unknown; data: unknown } {
  const fields = body !== null && typeof body === "object" ? (body as Record<string, unknown>) : {};
  if (fields.data === null || typeof fields.data !== "object") throw new ApiError(400, "INVALID_REQUEST", "data is required");
  return { id: fields._id, data: fields.data };
}

/** The firm's default terms of one document kind; empty when the firm has set none. */
export function firmDefaultTerms(ctx: ServiceContext, kind: string, firmId: string): { defaultTerms: string } {
  const settings = ctx.store.list(kind, firmId)[0];
  const terms = typeof settings?.defaultTerms === "string" ? settings.defaultTerms : "";
  return { defaultTerms: terms };
}

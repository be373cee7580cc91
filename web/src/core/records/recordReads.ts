import { NETWORK_ERROR_TEXT } from "@vornhal/model/serviceReply";
import {
  recordSearchRequest,
  recordViewRequest,
  type RecordKind,
  type RecordRowOf,
  type recordSearchBody,
  type recordViewBody,
} from "@vornhal/model/requests";
import type { z } from "zod";
import { sendRequest, type DataResult, type RequestOptions } from "@/core/service";

type ViewBody = z.input<typeof recordViewBody>;
type SearchBody = z.input<typeof recordSearchBody>;

const unexpected = (options: RequestOptions) =>
  ({ ok: false, message: options.fallback ?? NETWORK_ERROR_TEXT, code: undefined, status: undefined, data: undefined }) as const;

/** One record of `kind` by id (the fields of `neededFields`, else all); never throws. */
export async function viewRecordById<Kind extends RecordKind>(
  kind: Kind,
  id: string,
  neededFields?: string,
  options: RequestOptions = {},
): Promise<DataResult<RecordRowOf<Kind>>> {
  const body: ViewBody = { type: "id", value: id, ...(neededFields ? { neededFields } : {}) };
  const result = await sendRequest(recordViewRequest(kind), body, options);
  if (!result.ok) return result;
  // A list answers only a request for several records.
  return Array.isArray(result.data) ? unexpected(options) : { ok: true, data: result.data as RecordRowOf<Kind>, message: result.message };
}

/** A list of records of `kind` through the view (by position, by name or by ids); never throws. */
export async function viewRecordList<Kind extends RecordKind>(
  kind: Kind,
  body: ViewBody,
  options: RequestOptions = {},
): Promise<DataResult<RecordRowOf<Kind>[]>> {
  const result = await sendRequest(recordViewRequest(kind), body, options);
  if (!result.ok) return result;
  return Array.isArray(result.data) ? { ok: true, data: result.data as RecordRowOf<Kind>[], message: result.message } : unexpected(options);
}

/** A page of the records of `kind` matching a search text; never throws. */
export async function searchRecordList<Kind extends RecordKind>(
  kind: Kind,
  body: SearchBody,
  options: RequestOptions = {},
): Promise<DataResult<RecordRowOf<Kind>[]>> {
  const result = await sendRequest(recordSearchRequest(kind), body, options);
  return result.ok ? { ok: true, data: result.data as RecordRowOf<Kind>[], message: result.message } : result;
}

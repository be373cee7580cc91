import type { JsonRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { PickerOption } from "./pickerTypes";

type RecordRow = Record<string, unknown>;

/** Tells the user of a failed lookup: the service's message, else `fallback`. */
export type LookupFailureReport = { fallback: string; report: (message: string) => void };

export type LookupSpec = {
  /** The view asked for a blank query. */
  view: JsonRequest;
  /** The search asked for any other query; without it the view is asked by `type` "name". */
  search?: JsonRequest;
  extraKeys?: Record<string, unknown>;
  viewFields?: string;
  searchFields?: string;
  toOption: (row: RecordRow) => PickerOption;
  /** Log prefix when the service refuses (`success` false). */
  refusedPrefix: string;
  /** Log prefix when the request fails. */
  failedPrefix: string;
  /** Also tell the user, besides the log. */
  failureReport?: LookupFailureReport;
};

const isBlank = (text: string | undefined | null) => !text || text.trim() === "";

/** The text of a record field, or "" when it has none. */
export const textOf = (row: RecordRow, key: string) => (typeof row[key] === "string" ? (row[key] as string) : "");

function lookupRequest(spec: LookupSpec, query: string, start: number, end: number): { request: JsonRequest; body: Record<string, unknown> } {
  const viewFields = spec.viewFields ? { neededFields: spec.viewFields } : {};
  if (isBlank(query)) return { request: spec.view, body: { type: "index", index: { start, end }, ...spec.extraKeys, ...viewFields } };
  if (!spec.search) return { request: spec.view, body: { type: "name", value: query, index: { start, end }, ...spec.extraKeys, ...viewFields } };
  return {
    request: spec.search,
    body: { query, ...spec.extraKeys, ...(spec.searchFields ? { neededFields: spec.searchFields } : {}), limit: end - start, start },
  };
}

/** One page of a lookup: the index view for a blank query, else the search (or the view by name). Never throws. */
export async function lookupPage(spec: LookupSpec, query: string, start: number, end: number): Promise<PickerOption[]> {
  const { request, body } = lookupRequest(spec, query, start, end);
  const result = await sendRequest(request, body, { fallback: spec.failureReport?.fallback });
  if (!result.ok) {
    // An error reply carries its status; a refusal in a success reply does not.
    console.error(result.status === undefined ? spec.refusedPrefix : spec.failedPrefix, result.message);
    spec.failureReport?.report(result.message);
    return [];
  }
  const rows = Array.isArray(result.data) ? (result.data as unknown[]) : [];
  return rows.filter((row): row is RecordRow => typeof row === "object" && row !== null).map(spec.toOption);
}

export { isBlank };

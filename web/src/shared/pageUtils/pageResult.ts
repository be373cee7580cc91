import type { ServiceFailure, ServiceResult } from "@/core/service";

/** What a page request answers: the page's data with the counters beside it, or the failure. */
export type PageResult<Data, Extras = unknown> = { ok: true; data: Data; extras?: Extras } | ServiceFailure;

/**
 * A reply read the older way (`callService`, the whole body beside `data`) as a page result:
 * its counters are the body's fields. Requests declared with their extras need no such step.
 */
export function withBodyExtras<Data>(result: ServiceResult<Data>): PageResult<Data, Record<string, unknown>> {
  return result.ok ? { ok: true, data: result.data, extras: result.body } : result;
}

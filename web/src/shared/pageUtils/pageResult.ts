import type { ServiceFailure } from "@/core/service";

/** What a page request answers: the page's data with the counters beside it, or the failure. */
export type PageResult<Data, Extras = unknown> = { ok: true; data: Data; extras?: Extras } | ServiceFailure;

import { requireRequest } from "@/core/service";
import { whereUsedDetailsRequest, whereUsedRequest } from "@vornhal/model/requests";
import type { WhereUsedBreakdown, WhereUsedDetailPage } from "./whereUsedTypes";

export const DETAIL_PAGE_SIZE = 5;

export function fetchWhereUsed(target: string, id: string, scopedTo?: unknown): Promise<WhereUsedBreakdown> {
  return requireRequest(whereUsedRequest, { target, ids: [id], scopedTo }, { fallback: "Failed to load reference summary." });
}

export function fetchWhereUsedDetails(
  target: string,
  id: string,
  sourceKey: string,
  offset: number,
  scopedTo?: unknown,
): Promise<WhereUsedDetailPage> {
  return requireRequest(
    whereUsedDetailsRequest,
    { target, id, sourceKey, limit: DETAIL_PAGE_SIZE, offset, scopedTo },
    { fallback: "Failed to load reference details." },
  );
}

import { apiClient, requireServiceData } from "@/core/service";
import type { WhereUsedBreakdown, WhereUsedDetailPage } from "./whereUsedTypes";

export const DETAIL_PAGE_SIZE = 5;

export function fetchWhereUsed(target: string, id: string, scopedTo?: unknown): Promise<WhereUsedBreakdown> {
  return requireServiceData<WhereUsedBreakdown>(
    apiClient.post("/api/v1/common/where-used", { target, ids: [id], scopedTo }),
    "Failed to load reference summary.",
  );
}

export function fetchWhereUsedDetails(
  target: string,
  id: string,
  sourceKey: string,
  offset: number,
  scopedTo?: unknown,
): Promise<WhereUsedDetailPage> {
  return requireServiceData<WhereUsedDetailPage>(
    apiClient.post("/api/v1/common/where-used-details", { target, id, sourceKey, limit: DETAIL_PAGE_SIZE, offset, scopedTo }),
    "Failed to load reference details.",
  );
}

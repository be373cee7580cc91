import { useEffect, useRef, useState } from "react";
import { fetchWhereUsedDetails } from "./whereUsedRequests";
import type { WhereUsedDetailPage } from "./whereUsedTypes";

type DetailState = { status: "loading" } | { status: "failed"; message: string } | { status: "loaded"; page: WhereUsedDetailPage };

const cacheKey = (sourceKey: string, offset: number) => `${sourceKey}\u0000${offset}`;

/**
 * Rows of the selected category, cached per source key and offset for the life of the
 * modal; a request in flight is not repeated, and leaving the tab drops its mark.
 */
export function useWhereUsedDetails(target: string, id: string, sourceKey: string | null, scopedTo?: unknown) {
  const cache = useRef(new Map<string, DetailState>());
  const inFlight = useRef(new Set<string>());
  const [, rerender] = useState(0);
  const offset = 0;

  useEffect(() => {
    if (!sourceKey) return;
    const entries = cache.current;
    const marks = inFlight.current;
    const key = cacheKey(sourceKey, offset);
    const known = entries.get(key);
    if ((known && known.status !== "loading") || marks.has(key)) return;
    marks.add(key);
    entries.set(key, { status: "loading" });
    let current = true;
    fetchWhereUsedDetails(target, id, sourceKey, offset, scopedTo)
      .then(
        (page) => entries.set(key, { status: "loaded", page }),
        (error: unknown) =>
          current &&
          entries.set(key, {
            status: "failed",
            message: error instanceof Error && error.message ? error.message : "Failed to load reference details.",
          }),
      )
      .finally(() => {
        if (!current) return;
        marks.delete(key);
        rerender((n) => n + 1);
      });
    return () => {
      current = false;
      if (marks.delete(key)) entries.delete(key);
    };
  }, [target, id, sourceKey, scopedTo]);

  return sourceKey ? (cache.current.get(cacheKey(sourceKey, offset)) ?? { status: "loading" as const }) : null;
}

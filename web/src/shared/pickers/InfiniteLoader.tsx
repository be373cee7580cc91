import { useEffect, useLayoutEffect, useRef } from "react";
import { mergeClassNames } from "@/core/theme";

export type InfiniteLoaderProps = {
  loadMore: () => void;
  hasMore: boolean;
  isFetching: boolean;
  className?: string;
};

/**
 * The "load more" sentinel at the end of a list: while it is in view, more is
 * expected and nothing is being fetched, it asks for the next page, and checks
 * again each time the list renders, so a short list keeps filling.
 */
export function InfiniteLoader({ loadMore, hasMore, isFetching, className = "flex justify-center py-2" }: InfiniteLoaderProps) {
  const sentinelRef = useRef<HTMLDivElement | null>(null);
  const visibleRef = useRef(false);
  const stateRef = useRef({ loadMore, hasMore, isFetching });
  useLayoutEffect(() => {
    stateRef.current = { loadMore, hasMore, isFetching };
  });

  useEffect(() => {
    const element = sentinelRef.current;
    if (!element || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver(
      (entries) => {
        visibleRef.current = entries.some((entry) => entry.isIntersecting);
        const state = stateRef.current;
        if (visibleRef.current && state.hasMore && !state.isFetching) state.loadMore();
      },
      { threshold: 0 },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  // Checked after every render, not only when `isFetching` changes: a page that arrives before
  // React has drawn its fetching state leaves both flags as they were, and the list would
  // stall with the sentinel still in view. `loadMore` ignores calls while a load runs and ends
  // `hasMore` when a load fails, so this never repeats a request.
  useEffect(() => {
    if (visibleRef.current && hasMore && !isFetching) stateRef.current.loadMore();
  });

  return (
    <div ref={sentinelRef} className={mergeClassNames(className)} data-testid="infinite-loader" aria-hidden={!isFetching}>
      {isFetching ? (
        <span
          role="status"
          aria-label="Loading"
          className="size-4 animate-spin rounded-full border-2 border-current border-t-transparent text-muted"
        />
      ) : null}
    </div>
  );
}

/** The sentinel under the name the shared pickers and lists call it by. */
export const infiniteLoader = InfiniteLoader;

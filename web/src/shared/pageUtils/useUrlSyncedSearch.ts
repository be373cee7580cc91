import { useEffect, useState } from "react";
import { useSearchParams } from "react-router-dom";
import { useDebouncedValue } from "./useDebouncedValue";

/**
 * A search text kept in the address bar: it starts from the query parameter
 * `key`, and the trimmed text is written back (replacing the history entry)
 * `debounceMs` after the last change.
 */
export function useUrlSyncedSearch(key = "search", debounceMs = 350) {
  const [searchParams, setSearchParams] = useSearchParams();
  const [value, setValue] = useState(() => searchParams.get(key) ?? "");
  const debounced = useDebouncedValue(value, debounceMs);

  const current = searchParams.get(key) ?? "";
  useEffect(() => {
    const trimmed = debounced.trim();
    if (trimmed === current) return;
    setSearchParams(
      (previous) => {
        const next = new URLSearchParams(previous);
        if (trimmed) next.set(key, trimmed);
        else next.delete(key);
        return next;
      },
      { replace: true },
    );
  }, [debounced, current, key, setSearchParams]);

  return { value, setValue, debounced };
}

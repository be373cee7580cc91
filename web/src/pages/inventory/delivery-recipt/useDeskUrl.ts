import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { useSearchParams } from "react-router-dom";

/** The filters the desk keeps in its address: customer, contact person, PO number, head and code. */
export type DeskUrlFilters = { customer?: string; cp?: string; po?: string; head?: string; code?: string };

export const deskUrlFilterKeys = ["customer", "cp", "po", "head", "code"] as const;

const nonBlank = (value: string | null) => (value && value.trim() !== "" ? value : undefined);

/**
 * The address's `tab` and filters. The filters are read once, when the page opens; every write replaces
 * the history entry rather than adding one, leaves the other parameters as they are, and is skipped when
 * it would change nothing.
 */
export function useDeskUrl() {
  const [searchParams, setSearchParams] = useSearchParams();
  const [openedWith] = useState<DeskUrlFilters>(() => Object.fromEntries(deskUrlFilterKeys.map((key) => [key, nonBlank(searchParams.get(key))])));
  const current = useRef({ searchParams, setSearchParams });
  useLayoutEffect(() => {
    current.current = { searchParams, setSearchParams };
  });

  const writeParams = useCallback((values: Record<string, string | undefined>) => {
    const { searchParams: previous, setSearchParams: write } = current.current;
    const next = new URLSearchParams(previous);
    for (const [key, value] of Object.entries(values)) {
      const text = value?.trim();
      if (text) next.set(key, text);
      else next.delete(key);
    }
    if (next.toString() !== previous.toString()) write(next, { replace: true });
  }, []);

  const writeTab = useCallback((tab: string) => writeParams({ tab }), [writeParams]);

  /** Writes the named filters: each as given, or removed when left out or blank. */
  const writeFilters = useCallback(
    (filters: DeskUrlFilters, keys: readonly (keyof DeskUrlFilters)[]) => writeParams(Object.fromEntries(keys.map((key) => [key, filters[key]]))),
    [writeParams],
  );

  return { requestedTab: searchParams.get("tab"), openedWith, writeTab, writeFilters };
}

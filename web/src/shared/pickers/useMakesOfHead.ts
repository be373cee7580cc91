import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { loadMakesOfHead } from "./lookups";
import type { PickerOption } from "./pickerTypes";

/**
 * The makes a head allows, loaded once per head while makes are chosen: they name the
 * chosen makes, and chosen makes the head does not allow (or that no longer exist) are
 * dropped from the value. A failed load drops nothing.
 */
export function useMakesOfHead(productHead: string | null | undefined, value: string[], onChange: (ids: string[]) => void) {
  const head = productHead?.trim() ?? "";
  const [loaded, setLoaded] = useState<{ head: string; options: PickerOption[] } | null>(null);
  const latest = useRef({ value, onChange });
  useLayoutEffect(() => {
    latest.current = { value, onChange };
  });
  const attemptedFor = useRef<string | null>(null);
  const hasValue = value.length > 0;

  useEffect(() => {
    if (!hasValue || attemptedFor.current === head) return;
    attemptedFor.current = head;
    let live = true;
    let settled = false;
    void loadMakesOfHead(head).then((options) => {
      settled = true;
      if (!live || !options) return;
      setLoaded({ head, options });
      const allowed = new Set(options.map((option) => option.value));
      const { value: chosen, onChange: change } = latest.current;
      const kept = chosen.filter((id) => allowed.has(id));
      if (kept.length !== chosen.length) change(kept);
    });
    return () => {
      live = false;
      if (!settled) attemptedFor.current = null;
    };
  }, [head, hasValue]);

  return loaded?.head === head ? loaded.options : undefined;
}

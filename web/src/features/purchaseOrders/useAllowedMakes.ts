import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { loadMakesOfHead, loadMakesOfSupplier, type PickerOption } from "@/shared/pickers";

/** The makes a line may carry: the supplier's (of the head, when chosen), else the head's; undefined when unreadable. */
export const loadAllowedMakes = (supplier: string, head: string) => (supplier ? loadMakesOfSupplier(supplier, head) : loadMakesOfHead(head));

/**
 * Every make the line may carry, loaded while a make is chosen: it names the chosen make. When the
 * supplier or the head changes under a chosen make, the make is dropped unless the new list holds it.
 * A value that arrives together with its supplier and head (a loaded order) is only named, never
 * dropped; a failed load drops nothing.
 */
export function useAllowedMakes(
  supplierId: string | null | undefined,
  productHead: string | null | undefined,
  value: string[],
  onChange: (ids: string[]) => void,
) {
  const supplier = supplierId?.trim() ?? "";
  const head = productHead?.trim() ?? "";
  const key = `${supplier}|${head}`;
  const chosen = value.join(",");
  const [loaded, setLoaded] = useState<{ key: string; options: PickerOption[] } | null>(null);
  const latest = useRef({ value, onChange });
  useLayoutEffect(() => {
    latest.current = { value, onChange };
  });
  const seen = useRef({ key, chosen });
  const loadedKey = useRef<string | null>(null);
  const checkDue = useRef(false);

  useEffect(() => {
    const before = seen.current;
    seen.current = { key, chosen };
    if (!chosen) {
      checkDue.current = false;
      return;
    }
    if (before.key !== key && before.chosen === chosen) checkDue.current = true;
    if (!checkDue.current && loadedKey.current === key) return;
    let live = true;
    void loadAllowedMakes(supplier, head).then((options) => {
      if (!live || !options) return;
      loadedKey.current = key;
      setLoaded({ key, options });
      if (!checkDue.current) return;
      checkDue.current = false;
      const allowed = new Set(options.map((option) => option.value));
      const { value: current, onChange: change } = latest.current;
      const kept = current.filter((id) => allowed.has(id));
      if (kept.length !== current.length) change(kept);
    });
    return () => {
      live = false;
    };
  }, [key, chosen, supplier, head]);

  return loaded?.key === key ? loaded.options : undefined;
}

import { useCallback, useState } from "react";

/** The checked records of a follow-up list, as a set of identifiers. */
export function useFollowUpSelection() {
  const [selected, setSelected] = useState<ReadonlySet<string>>(() => new Set());
  const toggle = useCallback((id: string) => {
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  }, []);
  const clear = useCallback(() => setSelected(new Set()), []);
  return { selected, toggle, clear };
}

export type FollowUpSelection = ReturnType<typeof useFollowUpSelection>;

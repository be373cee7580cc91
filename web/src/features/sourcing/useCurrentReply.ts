import { useCallback, useEffect, useRef, useState } from "react";

/**
 * Loads a list for the current request key and keeps only the reply to that key: a reply to an earlier key, or one
 * arriving after `markClosed`, is dropped. A failed load leaves the list empty.
 */
export function useCurrentReply<Item>(key: string, load: () => Promise<Item[] | undefined>) {
  const [reply, setReply] = useState<{ key: string; items: Item[] } | null>(null);
  const loadRef = useRef(load);
  loadRef.current = load;
  const closed = useRef(false);

  useEffect(() => {
    let current = true;
    const settle = (items: Item[]) => {
      if (current && !closed.current) setReply({ key, items });
    };
    loadRef.current().then(
      (items) => settle(items ?? []),
      () => settle([]),
    );
    return () => {
      current = false;
    };
  }, [key]);

  const markClosed = useCallback(() => {
    closed.current = true;
  }, []);
  const loading = reply?.key !== key;
  return { items: loading ? [] : reply.items, loading, markClosed };
}

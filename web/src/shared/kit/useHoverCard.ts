import { useCallback, useEffect, useRef, useState } from "react";

export type HoverCardTiming = { openDelayMs: number; closeDelayMs: number };

/**
 * Opens `openDelayMs` after the pointer (or focus) enters the trigger and closes
 * `closeDelayMs` after it leaves the trigger or the card; entering the card again in
 * between cancels the closing.
 */
export function useHoverCard({ openDelayMs, closeDelayMs }: HoverCardTiming, anchor: React.RefObject<HTMLElement | null>) {
  const [place, setPlace] = useState<{ top: number; left: number } | null>(null);
  const timer = useRef<number | undefined>(undefined);
  const cancel = () => window.clearTimeout(timer.current);
  useEffect(() => cancel, []);

  const enter = useCallback(() => {
    cancel();
    timer.current = window.setTimeout(() => {
      const rect = anchor.current?.getBoundingClientRect();
      if (!rect) return;
      setPlace((was) => was ?? { top: rect.bottom + 6, left: rect.left });
    }, openDelayMs);
  }, [anchor, openDelayMs]);

  const leave = useCallback(() => {
    cancel();
    timer.current = window.setTimeout(() => setPlace(null), closeDelayMs);
  }, [closeDelayMs]);

  const close = useCallback(() => {
    cancel();
    setPlace(null);
  }, []);

  return { place, enter, leave, close };
}

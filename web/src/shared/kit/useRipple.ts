import { useCallback, useRef, useState, type PointerEvent } from "react";

export type Ripple = { key: number; x: number; y: number; size: number; scale: number };

const TOUCH_DELAY_MS = 150;
const MIN_PRESS_MS = 225;

/** Start diameter and final scale of a ripple over a button of this size. */
export function rippleGeometry(width: number, height: number): { size: number; scale: number } {
  const longer = Math.max(width, height);
  const size = Math.max(1, Math.floor(0.2 * longer));
  const diagonal = Math.hypot(width, height);
  return { size, scale: (diagonal + 12 + Math.max(0.35 * longer, 75)) / size };
}

/** Press ripples: mouse at once, touch after a short hold; each stays at least the minimum press time. */
export function useRipple(enabled: boolean) {
  const [ripples, setRipples] = useState<Ripple[]>([]);
  const counter = useRef(0);
  const touchTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const add = useCallback((element: HTMLElement, clientX?: number, clientY?: number) => {
    const rect = element.getBoundingClientRect();
    const { size, scale } = rippleGeometry(rect.width, rect.height);
    const x = (clientX ?? rect.left + rect.width / 2) - rect.left;
    const y = (clientY ?? rect.top + rect.height / 2) - rect.top;
    const key = ++counter.current;
    setRipples((current) => [...current, { key, x, y, size, scale }]);
    setTimeout(() => setRipples((current) => current.filter((ripple) => ripple.key !== key)), Math.max(MIN_PRESS_MS, 500) + 150);
  }, []);

  const cancelTouch = useCallback(() => {
    if (touchTimer.current) clearTimeout(touchTimer.current);
    touchTimer.current = null;
  }, []);

  const onPointerDown = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (!enabled || !event.isPrimary) return;
      const element = event.currentTarget;
      if (event.pointerType === "mouse") {
        if (event.button === 0) add(element, event.clientX, event.clientY);
        return;
      }
      const { clientX, clientY } = event;
      cancelTouch();
      touchTimer.current = setTimeout(() => add(element, clientX, clientY), TOUCH_DELAY_MS);
    },
    [enabled, add, cancelTouch],
  );

  const onKeyboardPress = useCallback((element: HTMLElement) => enabled && add(element), [enabled, add]);

  return { ripples, onPointerDown, cancelTouch, onKeyboardPress };
}

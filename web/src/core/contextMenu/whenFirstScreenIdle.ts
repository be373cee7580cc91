import { loaderStore } from "@/core/loader/loaderStore";

/** How long an idle page may keep background work waiting, at most. */
const IDLE_TIMEOUT_MS = 5000;
/** Where the page has no idle callbacks (WebKit), work waits this long after the first screen. */
const NO_IDLE_CALLBACK_DELAY_MS = 1500;

type IdleWindow = Window & {
  requestIdleCallback?: (callback: () => void, options?: { timeout: number }) => number;
  cancelIdleCallback?: (handle: number) => void;
};

/**
 * Runs `work` once the first real screen is drawn (after a frame has been painted and the
 * full-screen loader is gone) and the page is idle. Returns a cancel function.
 */
export function whenFirstScreenIdle(work: () => void): () => void {
  const page = window as IdleWindow;
  let cancelled = false;
  let cancelStep = () => {};

  const afterPaint = (next: () => void) => {
    const frame = requestAnimationFrame(() => {
      // the frame callback runs before the paint: the task after it runs after the paint
      const timer = setTimeout(next, 0);
      cancelStep = () => clearTimeout(timer);
    });
    cancelStep = () => cancelAnimationFrame(frame);
  };

  const whenIdle = () => {
    if (cancelled) return;
    if (page.requestIdleCallback) {
      const handle = page.requestIdleCallback(() => !cancelled && work(), { timeout: IDLE_TIMEOUT_MS });
      cancelStep = () => page.cancelIdleCallback?.(handle);
    } else {
      const timer = setTimeout(() => !cancelled && work(), NO_IDLE_CALLBACK_DELAY_MS);
      cancelStep = () => clearTimeout(timer);
    }
  };

  const whenLoaderGone = () => {
    if (cancelled) return;
    if (!loaderStore.getState().isVisible) return afterPaint(whenIdle);
    const unsubscribe = loaderStore.subscribe((state) => {
      if (state.isVisible) return;
      unsubscribe();
      afterPaint(whenIdle);
    });
    cancelStep = unsubscribe;
  };

  afterPaint(whenLoaderGone);
  return () => {
    cancelled = true;
    cancelStep();
  };
}

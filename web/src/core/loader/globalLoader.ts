import { loaderStore } from "./loaderStore";

/** The loader stays up at least this long, so it never flickers. */
export const MIN_VISIBLE_MS = 200;

let shownAt: number | null = null;
let latestToken: string | null = null;
let pendingHide: ReturnType<typeof setTimeout> | null = null;

function cancelPendingHide(): void {
  if (pendingHide !== null) clearTimeout(pendingHide);
  pendingHide = null;
}

function hideNow(): void {
  pendingHide = null;
  shownAt = null;
  latestToken = null;
  loaderStore.getState().hideLoader();
}

/**
 * The full-screen loader for blocking work. `show` returns a token; only the
 * latest token (or no token at all) hides it, and never sooner than 200 ms
 * after it appeared.
 */
export const globalLoader = {
  show(title = "", subtitle = ""): string {
    const token = crypto.randomUUID();
    latestToken = token;
    cancelPendingHide();
    const { isVisible } = loaderStore.getState();
    if (isVisible && shownAt !== null && Date.now() - shownAt < MIN_VISIBLE_MS) {
      loaderStore.setState({ title, subtitle });
    } else {
      shownAt = Date.now();
      loaderStore.getState().showLoader(title, subtitle);
    }
    return token;
  },

  update(title?: string, subtitle?: string): void {
    const changes: { title?: string; subtitle?: string } = {};
    if (title !== undefined) changes.title = title;
    if (subtitle !== undefined) changes.subtitle = subtitle;
    loaderStore.setState(changes);
  },

  hide(token?: string): void {
    if (!loaderStore.getState().isVisible) return;
    if (token !== undefined && token !== latestToken) return;
    const elapsed = shownAt === null ? MIN_VISIBLE_MS : Date.now() - shownAt;
    cancelPendingHide();
    if (elapsed < MIN_VISIBLE_MS) {
      pendingHide = setTimeout(hideNow, MIN_VISIBLE_MS - elapsed);
    } else {
      hideNow();
    }
  },
};

import { useEffect } from "react";
import { isDesktopShell } from "../desktop/isDesktopShell";
import { globalLoader } from "../loader/globalLoader";

export const ROUTE_LOADER_TITLE = "Loading";
export const ROUTE_LOADER_SUBTITLE = "Please wait...";

/**
 * Shown while a page's module loads. A page that owns the loader
 * (`hideLoader` false) gets it shown and left up for the page to hide; for
 * other pages the loader shows only in a browser, and goes when the page appears.
 */
export function RouteLoadingFallback({ hideLoader }: { hideLoader?: boolean }) {
  useEffect(() => {
    if (hideLoader === false) {
      globalLoader.show(ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE);
      return undefined;
    }
    if (isDesktopShell) return undefined;
    const token = globalLoader.show(ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE);
    return () => globalLoader.hide(token);
  }, [hideLoader]);
  return null;
}

/**
 * Tells the desktop shell from an ordinary browser by the globals that the
 * host's bridge defines in the page before any client code runs.
 */
type BridgeGlobals = {
  __VORNHAL_INTERNALS__?: unknown;
  __VORNHAL__?: unknown;
  __VORNHAL_METADATA__?: unknown;
};

/** Live test: looks at the page's globals each time it is called. */
export function detectDesktopShell(): boolean {
  if (typeof window === "undefined") return false;
  const globals = window as unknown as BridgeGlobals;
  return "__VORNHAL_INTERNALS__" in globals || "__VORNHAL__" in globals || Boolean(globals.__VORNHAL_METADATA__);
}

/** The same test, taken once when the client starts; most callers use this. */
export const isDesktopShell: boolean = detectDesktopShell();

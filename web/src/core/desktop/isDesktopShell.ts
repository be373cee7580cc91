/**
 * Tells the desktop shell from an ordinary browser by the globals that the
 * host's bridge defines in the page before any client code runs.
 */
type BridgeGlobals = {
  __VORNHAL_INTERNALS__?: unknown;
  __VORNHAL__?: unknown;
  __VORNHAL_METADATA__?: unknown;
};

function globals(): BridgeGlobals | undefined {
  return typeof window === "undefined" ? undefined : (window as unknown as BridgeGlobals);
}

/** Live test: any of the IPC internals, the global API object or a truthy metadata object. */
export function detectDesktopShell(): boolean {
  const g = globals();
  if (!g) return false;
  return "__VORNHAL_INTERNALS__" in g || "__VORNHAL__" in g || Boolean(g.__VORNHAL_METADATA__);
}

/** The IPC internals object alone (the clipboard helpers and the title bar test this). */
export function hasBridgeInternals(): boolean {
  const g = globals();
  return Boolean(g && g.__VORNHAL_INTERNALS__);
}

/** The desktop test taken once when the client starts; most callers use this. */
export const isDesktopShell: boolean = detectDesktopShell();

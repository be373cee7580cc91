type BridgeInternals = { invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown> };

/** The desktop host's IPC internals object, present only inside the desktop shell. */
function internals(): BridgeInternals | undefined {
  if (typeof window === "undefined") return undefined;
  return (window as unknown as { __VORNHAL_INTERNALS__?: BridgeInternals }).__VORNHAL_INTERNALS__;
}

export function hasDesktopClipboard(): boolean {
  return typeof internals()?.invoke === "function";
}

export function invokeClipboard<T>(operation: "read_text" | "write_text", args: Record<string, unknown> = {}): Promise<T> {
  const bridge = internals();
  if (!bridge) return Promise.reject(new Error("the desktop clipboard is not available"));
  return bridge.invoke(`plugin:clipboard-manager|${operation}`, args) as Promise<T>;
}

type BridgeInternals = { invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown> };

/** Calls the desktop host through the bridge it injects; rejects outside the host. */
export function invokeHost<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const internals = (window as unknown as { __VORNHAL_INTERNALS__?: BridgeInternals }).__VORNHAL_INTERNALS__;
  if (!internals?.invoke) return Promise.reject(new Error("not inside the desktop host"));
  return internals.invoke(command, args) as Promise<T>;
}

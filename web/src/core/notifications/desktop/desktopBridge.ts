/**
 * The few calls the notifications make into the desktop host, through the
 * bridge the host injects into the page.
 */
type BridgeInternals = { invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown> };
type BridgeEvent = { event: string; payload: unknown };
type BridgeApi = {
  isDesktop?: boolean;
  event?: { listen: (event: string, handler: (event: BridgeEvent) => void) => Promise<() => Promise<unknown>> };
};

type BridgeGlobals = { __VORNHAL_INTERNALS__?: BridgeInternals; __VORNHAL__?: BridgeApi };

const globals = () => (typeof window === "undefined" ? {} : (window as unknown as BridgeGlobals));

/** The framework's own is-desktop flag on its global API object. */
export function frameworkSaysDesktop(): boolean {
  return globals().__VORNHAL__?.isDesktop === true;
}

export function invokeBridge<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const internals = globals().__VORNHAL_INTERNALS__;
  if (!internals?.invoke) return Promise.reject(new Error("the desktop bridge is not available"));
  return internals.invoke(command, args) as Promise<T>;
}

/** Listens for a host event; resolves with the function that stops listening. */
export function listenToHostEvent(event: string, handler: (payload: unknown) => void): Promise<() => Promise<unknown>> {
  const listen = globals().__VORNHAL__?.event?.listen;
  if (!listen) return Promise.reject(new Error("the desktop bridge has no event listener"));
  return listen(event, (received) => handler(received.payload));
}

/** A window operation on the main window. */
export function windowCall<T = unknown>(operation: string, args: Record<string, unknown> = {}): Promise<T> {
  return invokeBridge<T>(`plugin:window|${operation}`, { label: "main", ...args });
}

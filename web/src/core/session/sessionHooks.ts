/**
 * Seams for the parts of the client that live and die with the session socket
 * (the notifications). They register here instead of the gate importing them.
 */
export type SessionHooks = {
  /** When the gate mounts, before the first socket opens. Returns a clean-up. */
  onGateMount?: () => (() => void) | void;
  /** After every `initMessage` has filled the stores. */
  onSessionStarted?: () => void;
  /** On every close of the socket. */
  onSocketClosed?: () => void;
};

const registered = new Set<SessionHooks>();

export function registerSessionHooks(hooks: SessionHooks): () => void {
  registered.add(hooks);
  return () => registered.delete(hooks);
}

export function runGateMountHooks(): () => void {
  const cleanups: Array<() => void> = [];
  for (const hooks of registered) {
    const cleanup = safely(() => hooks.onGateMount?.());
    if (typeof cleanup === "function") cleanups.push(cleanup);
  }
  return () => cleanups.forEach((cleanup) => safely(cleanup));
}

export function runSessionStartedHooks(): void {
  for (const hooks of registered) safely(() => hooks.onSessionStarted?.());
}

export function runSocketClosedHooks(): void {
  for (const hooks of registered) safely(() => hooks.onSocketClosed?.());
}

function safely<T>(run: () => T): T | undefined {
  try {
    return run();
  } catch (error) {
    console.error("[session] hook failed:", error);
    return undefined;
  }
}

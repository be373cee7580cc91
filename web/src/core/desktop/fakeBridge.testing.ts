import { vi } from "vitest";

type Handler = (args: Record<string, unknown>) => unknown;
type Listener = (event: { event: string; payload: unknown }) => void;

const page = window as unknown as Record<string, unknown>;

/**
 * A stand-in for the host's bridge globals: answers each command from a table
 * (an unknown one fails with the host's not-found text), records every call and
 * delivers events to listeners as the host does.
 */
export function installFakeBridge(handlers: Record<string, Handler> = {}) {
  const listeners = new Map<string, Set<Listener>>();
  const invoke = vi.fn(async (command: string, args: Record<string, unknown> = {}) => {
    const handler = handlers[command];
    if (!handler) throw `Command ${command} not found`;
    return handler(args);
  });
  const listen = vi.fn(async (event: string, handler: Listener) => {
    if (!listeners.has(event)) listeners.set(event, new Set());
    listeners.get(event)!.add(handler);
    return () => listeners.get(event)?.delete(handler);
  });
  page.__VORNHAL_INTERNALS__ = { invoke };
  page.__VORNHAL__ = { isDesktop: true, event: { listen } };
  return {
    invoke,
    handlers,
    /** The commands called so far, in order. */
    commands: () => invoke.mock.calls.map(([command]) => command),
    argsOf: (command: string) => invoke.mock.calls.filter(([name]) => name === command).map(([, args]) => args),
    emit: (event: string, payload: unknown = null) => listeners.get(event)?.forEach((handler) => handler({ event, payload })),
    listening: (event: string) => (listeners.get(event)?.size ?? 0) > 0,
  };
}

export function removeFakeBridge() {
  delete page.__VORNHAL_INTERNALS__;
  delete page.__VORNHAL__;
  delete page.__VORNHAL_METADATA__;
}

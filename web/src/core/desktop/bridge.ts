/**
 * The client's one way to the desktop host: named commands with JSON arguments
 * and results, the services' "plugin:<service>|<operation>" calls, and events.
 * Every call rejects with an Error carrying the host's error text; outside the
 * host every call rejects without touching anything.
 */

type Internals = { invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown> };
export type HostEvent<T = unknown> = { event: string; payload: T };
type Unlisten = () => unknown;
type EventApi = { listen: (event: string, handler: (event: HostEvent) => void) => Promise<Unlisten> };
type BridgeGlobals = { __VORNHAL_INTERNALS__?: Internals; __VORNHAL__?: { event?: EventApi } };

export const NOT_IN_DESKTOP_HOST = "not inside the desktop host";

function bridgeGlobals(): BridgeGlobals {
  return typeof window === "undefined" ? {} : (window as unknown as BridgeGlobals);
}

function asError(reason: unknown): Error {
  if (reason instanceof Error) return reason;
  return new Error(typeof reason === "string" ? reason : JSON.stringify(reason));
}

/** A host command by its bare name, or any other bridge operation by its full name. */
export async function invokeHost<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const internals = bridgeGlobals().__VORNHAL_INTERNALS__;
  if (!internals?.invoke) throw new Error(NOT_IN_DESKTOP_HOST);
  try {
    return (await internals.invoke(command, args)) as T;
  } catch (reason) {
    throw asError(reason);
  }
}

/** A platform service's operation: "plugin:<service>|<operation>". */
export function invokePlugin<T = unknown>(service: string, operation: string, args: Record<string, unknown> = {}): Promise<T> {
  return invokeHost<T>(`plugin:${service}|${operation}`, args);
}

/** Listens for a host event sent to this page; resolves with the function that stops listening. */
export async function listenHostEvent<T = unknown>(event: string, handler: (event: HostEvent<T>) => void): Promise<() => void> {
  const api = bridgeGlobals().__VORNHAL__?.event;
  if (!api?.listen) throw new Error(NOT_IN_DESKTOP_HOST);
  try {
    const unlisten = await api.listen(event, handler as (event: HostEvent) => void);
    return () => {
      Promise.resolve()
        .then(unlisten)
        .catch((error: unknown) => console.error("[bridge] unlisten failed:", error));
    };
  } catch (reason) {
    throw asError(reason);
  }
}

// ---- the host's own commands ----------------------------------------------

export const hostCommands = {
  setUserZoom: (factor: number) => invokeHost<null>("set_user_zoom", { factor }),
  getPlatformKey: () => invokeHost<string>("get_platform_key"),
  fetchUpdateManifest: (url: string) => invokeHost<string>("fetch_update_manifest", { url }),
  /** Resolves once the verified installer has been started. */
  downloadAndRunInstaller: (url: string, filename: string, signature: string) =>
    invokeHost<null>("download_and_run_installer", { url, filename, signature }),
  /** The host has no such command: this always fails, and callers send an empty identity. */
  getDeviceIdentity: () => invokeHost<{ hostname?: unknown; username?: unknown } | null>("get_device_identity"),
};

// ---- platform services ----------------------------------------------------

/** What the built-in updater's check answers for a newer release. */
export type BuiltinUpdate = { rid: number; version: string; currentVersion?: string; body?: string | null; date?: string | null };

/** The built-in updater's progress events. */
export type UpdaterProgressEvent =
  | { event: "Started"; data: { contentLength?: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished"; data?: unknown };

let progressChannelCount = 0;

export const appService = {
  version: () => invokePlugin<string>("app", "version"),
};

export const updaterService = {
  check: () => invokePlugin<BuiltinUpdate | null>("updater", "check"),
  /** Downloads, verifies and starts the update, reporting progress through a page event of its own. */
  async downloadAndInstall(rid: number, onEvent: (event: UpdaterProgressEvent) => void): Promise<void> {
    progressChannelCount += 1;
    const channel = `updater://progress-${Date.now()}-${progressChannelCount}`;
    const stop = await listenHostEvent<UpdaterProgressEvent>(channel, ({ payload }) => onEvent(payload));
    try {
      await invokePlugin("updater", "download_and_install", { rid, onEvent: channel });
    } finally {
      stop();
    }
  },
};

export const processService = {
  restart: () => invokePlugin<null>("process", "restart"),
  exit: (code = 0) => invokePlugin<null>("process", "exit", { code }),
};

export const openerService = {
  openUrl: (url: string) => invokePlugin<null>("opener", "open_url", { url }),
  openPath: (path: string) => invokePlugin<null>("opener", "open_path", { path }),
};

export const pathService = {
  tempDir: () => invokePlugin<string>("path", "resolve_directory", { directory: "temp" }),
};

export const shellService = {
  open: (path: string) => invokePlugin<null>("shell", "open", { path }),
};

/** Operations of the page's own window ("main"). */
export function windowOperation<T = unknown>(operation: string, args: Record<string, unknown> = {}): Promise<T> {
  return invokePlugin<T>("window", operation, { label: "main", ...args });
}

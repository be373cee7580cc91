import { subscribeEvent, unsubscribeEvent, type ClientFrame, type ServiceFrame } from "@vornhal/model/socket";

export const DEFAULT_WS_FETCH_TIMEOUT_MS = 10_000;
export const WS_NOT_CONNECTED = "WebSocket is not connected";
export const WS_DISCONNECTED = "WebSocket disconnected";

type PendingRequest = {
  resolve: (payload: unknown) => void;
  reject: (error: Error) => void;
  timer: ReturnType<typeof setTimeout>;
};

export type PushHandler = (payload: unknown) => void;

/** The part of a WebSocket the client uses, so tests can hand in a fake. */
export type AttachableSocket = Pick<WebSocket, "readyState" | "send"> & {
  addEventListener?: WebSocket["addEventListener"];
};

const OPEN = 1;

/**
 * Request/response and publish/subscribe traffic on the session socket.
 * Subscriptions are kept across sockets: whenever a socket is attached every
 * held event is announced to the service again, so pushes subscribed before the
 * first socket (or before a reconnect) keep arriving.
 */
export class WsClient {
  ws: AttachableSocket | null = null;
  readonly pending = new Map<string, PendingRequest>();
  readonly subscriptions = new Map<string, Set<PushHandler>>();

  attach(socket: AttachableSocket): void {
    this.ws = socket;
    if (socket.readyState === OPEN) {
      this.announceHeldSubscriptions(socket);
    } else {
      socket.addEventListener?.("open", () => this.announceHeldSubscriptions(socket), { once: true });
    }
  }

  detach(): void {
    this.ws = null;
    const waiting = [...this.pending.values()];
    this.pending.clear();
    for (const request of waiting) {
      clearTimeout(request.timer);
      request.reject(new Error(WS_DISCONNECTED));
    }
  }

  handleMessage(frame: ServiceFrame | { type?: unknown }): void {
    if (frame.type === "req-res") {
      const { uuid, payload } = frame as { uuid: string; payload: unknown };
      const request = this.pending.get(uuid);
      if (!request) return; // timed out or never ours
      this.pending.delete(uuid);
      clearTimeout(request.timer);
      request.resolve(payload);
    } else if (frame.type === "pub-sub") {
      const { event, payload } = frame as { event: string; payload: unknown };
      for (const handler of [...(this.subscriptions.get(event) ?? [])]) {
        try {
          handler(payload);
        } catch (error) {
          console.error("[wsClient] handler of", event, "failed:", error);
        }
      }
    }
  }

  fetch<T = unknown>(route: string, payload?: unknown, timeoutMs: number = DEFAULT_WS_FETCH_TIMEOUT_MS): Promise<T> {
    const socket = this.openSocket();
    if (!socket) return Promise.reject(new Error(WS_NOT_CONNECTED));
    const uuid = crypto.randomUUID();
    return new Promise<T>((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(uuid);
        reject(new Error(`Request timed out: ${route}`));
      }, timeoutMs);
      this.pending.set(uuid, { resolve: resolve as (payload: unknown) => void, reject, timer });
      try {
        socket.send(JSON.stringify({ type: "req-res", route, uuid, payload } satisfies ClientFrame));
      } catch (error) {
        clearTimeout(timer);
        this.pending.delete(uuid);
        reject(error instanceof Error ? error : new Error(String(error)));
      }
    });
  }

  /** Adds a handler for a pushed event; the returned function removes it again. */
  sub(event: string, handler: PushHandler): () => void {
    let handlers = this.subscriptions.get(event);
    if (!handlers) {
      handlers = new Set();
      this.subscriptions.set(event, handlers);
    }
    handlers.add(handler);
    this.sendSubscription(subscribeEvent, event);
    let removed = false;
    return () => {
      if (removed) return;
      removed = true;
      const current = this.subscriptions.get(event);
      if (!current) return;
      current.delete(handler);
      if (current.size === 0) {
        this.subscriptions.delete(event);
        this.sendSubscription(unsubscribeEvent, event);
      }
    };
  }

  private openSocket(): AttachableSocket | null {
    return this.ws && this.ws.readyState === OPEN ? this.ws : null;
  }

  private sendSubscription(kind: typeof subscribeEvent | typeof unsubscribeEvent, event: string): void {
    const socket = this.openSocket();
    if (!socket) return;
    try {
      socket.send(JSON.stringify({ type: "pub-sub", event: kind, payload: { event } } satisfies ClientFrame));
    } catch (error) {
      console.error("[wsClient] could not send", kind, event, error);
    }
  }

  private announceHeldSubscriptions(socket: AttachableSocket): void {
    if (this.ws !== socket) return;
    for (const event of this.subscriptions.keys()) this.sendSubscription(subscribeEvent, event);
  }
}

/** The one client of the whole application. */
export const wsClient = new WsClient();

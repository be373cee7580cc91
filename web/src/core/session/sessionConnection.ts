import { reactionToClose, type CloseReaction } from "./closeCodePolicy";
import { ReconnectBackoff } from "./reconnectBackoff";
import { readFrame, serviceFrameSchema, type InitMessagePayload } from "@vornhal/model/socket";
import { wsClient as sharedWsClient, type WsClient } from "./wsClient";

export type SessionConnectionEvents = {
  /** A platform operator's session: the client signs it out (the socket is not attached). */
  onOperatorSession: () => void;
  /** The socket is attached to the client; the session may start. */
  onInitMessage: (payload: InitMessagePayload) => void;
  onVersionMismatch: () => void;
  /** The service's `initMessage` could not be read; the connection reopens after the back-off. */
  onUnreadableInitMessage: () => void;
  /** After every close; `initialised` tells whether an `initMessage` ever arrived. */
  onClose: (reaction: CloseReaction, initialised: boolean) => void;
};

type SocketFactory = (url: string) => WebSocket;

/**
 * The session socket's life: opens it, reads the service's frames, and reopens it
 * after a close that allows it, waiting 1 s doubling to 30 s.
 */
export class SessionConnection {
  readonly backoff = new ReconnectBackoff();
  private socket: WebSocket | null = null;
  private initialised = false;

  constructor(
    private readonly url: string,
    private readonly events: SessionConnectionEvents,
    private readonly client: WsClient = sharedWsClient,
    private readonly createSocket: SocketFactory = (address) => new WebSocket(address),
  ) {}

  get isInitialised(): boolean {
    return this.initialised;
  }

  start(): void {
    this.connect();
  }

  /** No more reconnects; the current socket is left to close by itself. */
  halt(): void {
    this.backoff.stop();
  }

  /** Ends everything: no reconnects, nothing attached, the socket closed. */
  stop(): void {
    this.backoff.stop();
    this.client.detach();
    const socket = this.socket;
    this.socket = null;
    if (socket && socket.readyState < 2) socket.close();
  }

  private connect(): void {
    if (this.backoff.isStopped) return;
    let socket: WebSocket;
    try {
      socket = this.createSocket(this.url);
    } catch (error) {
      console.error("[session] could not open the socket:", error);
      this.backoff.schedule(() => this.connect());
      return;
    }
    this.socket = socket;
    socket.onmessage = (event: MessageEvent) => {
      if (this.socket === socket) this.receive(socket, event.data);
    };
    socket.onerror = (event: Event) => {
      console.error("[session] socket error:", event);
      socket.close();
    };
    socket.onclose = (event: CloseEvent) => {
      if (this.socket !== socket) return;
      this.socket = null;
      this.client.detach();
      const reaction = reactionToClose(event.code, event.reason);
      if (reaction === "replaced" || reaction === "signed-out") this.backoff.stop();
      if (reaction === "reconnect") this.backoff.schedule(() => this.connect());
      this.events.onClose(reaction, this.initialised);
    };
  }

  /** Lets go of a socket this side gave up on and opens a new one after the back-off. */
  private dropAndReconnect(socket: WebSocket): void {
    this.socket = null;
    this.client.detach();
    if (socket.readyState < 2) socket.close(1000, "Unreadable initMessage");
    this.backoff.schedule(() => this.connect());
  }

  private receive(socket: WebSocket, data: unknown): void {
    const reading = readFrame(serviceFrameSchema, data);
    if (!reading.ok) {
      // Text that is not JSON and frames of other types are dropped quietly. A refused
      // initMessage would leave the session waiting for good: trace it (the problem names
      // paths only, never the token), say so, and take the reconnect path.
      if (reading.type === "initMessage") {
        console.error("[session] refused a malformed initMessage:", reading.problem);
        this.dropAndReconnect(socket);
        this.events.onUnreadableInitMessage();
      }
      return;
    }
    const frame = reading.frame;
    switch (frame.type) {
      case "version-mismatch":
        this.events.onVersionMismatch();
        return;
      case "initMessage":
        this.backoff.reset();
        this.initialised = true;
        if (frame.payload.isAdmin) {
          this.events.onOperatorSession();
          return;
        }
        this.client.attach(socket);
        this.events.onInitMessage(frame.payload);
        return;
      default:
        this.client.handleMessage(frame);
    }
  }
}

/** The socket address with the client version as `v`. */
export function sessionSocketUrl(base: string, clientVersion: string): string {
  return `${base}${base.includes("?") ? "&" : "?"}v=${encodeURIComponent(clientVersion)}`;
}

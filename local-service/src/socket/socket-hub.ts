import type { IncomingMessage } from "node:http";
import type { Duplex } from "node:stream";
import { WebSocketServer, WebSocket } from "ws";
import { clientFrameSchema, readFrame, replacedCloseReason, socketCloseCodes, socketPath, subscribeEvent } from "@vornhal/model/socket";
import { readCookie, sessionCookieName } from "../http/cookies.ts";
import type { ServiceContext } from "../service-context.ts";
import type { Session } from "../auth/session-registry.ts";
import { isVersionOlder as isOlderVersion } from "@vornhal/model/versionCompare";
import { firmKind, firmProfile, publicUser, storageState, userKind } from "../users/user-records.ts";
import { isObjectId } from "../store/object-id.ts";
import { answerSocketRequest } from "./socket-requests.ts";

/** A change the test controls make to a user's next `initMessage` frames. */
interface InitPatch {
  readonly patch: Record<string, unknown>;
  /** How many frames still get it; undefined means until cleared. */
  remaining?: number;
}

const isPlainObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

/** Top-level keys of the patch replace the payload's, except that two objects are merged one level down. */
function patchedPayload(payload: Record<string, unknown>, patch: Record<string, unknown>): Record<string, unknown> {
  const out = { ...payload };
  for (const [key, value] of Object.entries(patch)) {
    const current = out[key];
    out[key] = isPlainObject(current) && isPlainObject(value) ? { ...current, ...value } : value;
  }
  return out;
}

interface Connection {
  readonly ws: WebSocket;
  readonly session: Session;
  readonly subscriptions: Set<string>;
}

const maxFrameBytes = 256 * 1024;
const maxSubscriptions = 200;

/**
 * The session sockets at "/ws": one per user. A second socket of the same user replaces
 * the first (1000 "Replaced by new connection"); a socket without a session is closed with 4002.
 */
export class SocketHub {
  private readonly server = new WebSocketServer({ noServer: true, maxPayload: maxFrameBytes });
  private readonly byUser = new Map<string, Connection>();
  private readonly initPatches = new Map<string, InitPatch>();
  private context?: ServiceContext;

  bind(context: ServiceContext): void {
    this.context = context;
  }

  private get ctx(): ServiceContext {
    if (!this.context) throw new Error("SocketHub used before bind()");
    return this.context;
  }

  /** The HTTP upgrade: only "/ws", only from the service's own origin or the desktop host. */
  handleUpgrade(req: IncomingMessage, socket: Duplex, head: Buffer): void {
    socket.on("error", () => socket.destroy());
    const url = URL.parse(req.url ?? "", "http://service.invalid");
    // Only a plain path is a target here: an absolute or unparsable one is a bad request.
    if (!url || !(req.url ?? "").startsWith("/")) return refuseUpgrade(socket, 400, "Bad Request");
    const origin = req.headers.origin ?? "";
    if (url.pathname !== socketPath) return refuseUpgrade(socket, 404, "Not Found");
    if (!this.ctx.origins.isAllowed(origin)) return refuseUpgrade(socket, 403, "Forbidden");
    try {
      this.server.handleUpgrade(req, socket, head, (ws) => {
        try {
          this.accept(ws, req, url);
        } catch (error) {
          console.error("[local-service] socket start failed:", error);
          ws.close(1011, "Internal error");
        }
      });
    } catch (error) {
      console.error("[local-service] socket upgrade failed:", error);
      refuseUpgrade(socket, 500, "Internal Server Error");
    }
  }

  private accept(ws: WebSocket, req: IncomingMessage, url: URL): void {
    const version = url.searchParams.get("v") ?? "";
    if (isOlderVersion(version, this.ctx.config.minimumClientVersion)) {
      send(ws, { type: "version-mismatch" });
      ws.close(socketCloseCodes.endedQuietly, "Client version too old");
      return;
    }
    const session = this.ctx.sessions.byCookie(readCookie(req, sessionCookieName));
    const user = session && this.ctx.store.get(userKind, session.userId);
    const firm = session && this.ctx.store.get(firmKind, session.firmId);
    if (!session || !user || !firm) {
      ws.close(socketCloseCodes.signedOut, "Not signed in");
      return;
    }
    const previous = this.byUser.get(user._id);
    const connection: Connection = { ws, session, subscriptions: new Set() };
    this.byUser.set(user._id, connection);
    if (previous) previous.ws.close(socketCloseCodes.replaced, replacedCloseReason);

    ws.on("message", (data, isBinary) => this.receive(connection, data.toString(), isBinary));
    ws.on("close", () => {
      if (this.byUser.get(user._id) === connection) this.byUser.delete(user._id);
    });
    ws.on("error", () => ws.terminate());

    const payload = {
      // Staff sessions only: a platform operator's session would be marked here.
      isAdmin: false,
      userData: publicUser(user),
      currentSession: session.token,
      firm: firmProfile(firm),
      storage: storageState(this.ctx.config, this.ctx.store, firm),
    };
    send(ws, { type: "initMessage", payload: this.takeInitPatch(user._id, payload) });
  }

  /** Test controls: the user's next `initMessage` frames (`times` of them, or all until cleared) carry the patch. */
  patchInitMessages(userId: string, patch: Record<string, unknown>, times?: number): void {
    this.initPatches.set(userId, { patch, remaining: times });
  }

  clearInitPatches(): void {
    this.initPatches.clear();
  }

  private takeInitPatch(userId: string, payload: Record<string, unknown>): Record<string, unknown> {
    const entry = this.initPatches.get(userId);
    if (!entry) return payload;
    if (entry.remaining !== undefined) {
      entry.remaining -= 1;
      if (entry.remaining <= 0) this.initPatches.delete(userId);
    }
    return patchedPayload(payload, entry.patch);
  }

  private receive(connection: Connection, text: string, isBinary: boolean): void {
    if (isBinary) return;
    const reading = readFrame(clientFrameSchema, text);
    if (!reading.ok) return;
    const frame = reading.frame;
    const live = this.ctx.sessions.byCookie(connection.session.id);
    if (!live) {
      connection.ws.close(socketCloseCodes.signedOut, "Signed out");
      return;
    }
    if (frame.type === "req-res") {
      const { uuid, route, payload } = frame;
      // The reply goes out on its own frame when ready; failures come back as envelopes, not rejections.
      void answerSocketRequest(this.ctx, live, route, payload).then((reply) => send(connection.ws, { type: "req-res", uuid, payload: reply }));
      return;
    }
    const event = frame.payload.event;
    if (frame.event === subscribeEvent) {
      if (this.maySubscribe(live, event) && connection.subscriptions.size < maxSubscriptions) {
        connection.subscriptions.add(event);
      }
    } else {
      connection.subscriptions.delete(event);
    }
  }

  /** Event names that carry identifiers (for example "po-followup:<firmId>") must name the user's own firm or self. */
  private maySubscribe(session: Session, event: string): boolean {
    const segments = event.split(":").slice(1);
    return segments.every((segment) => !isObjectId(segment) || segment === session.firmId || segment === session.userId);
  }

  /** Pushes an event to every subscribed socket of a firm. */
  publishToFirm(firmId: string, event: string, payload: unknown): void {
    for (const connection of this.byUser.values()) {
      if (connection.session.firmId === firmId && connection.subscriptions.has(event)) {
        send(connection.ws, { type: "pub-sub", event, payload });
      }
    }
  }

  /** Pushes an event meant for one user (such as "notification"), subscribed or not. */
  pushToUser(userId: string, event: string, payload: unknown): void {
    const connection = this.byUser.get(userId);
    if (connection) send(connection.ws, { type: "pub-sub", event, payload });
  }

  /** Closes the user's socket; returns whether there was one. */
  closeUser(userId: string, code: number, reason: string): boolean {
    const connection = this.byUser.get(userId);
    if (!connection) return false;
    this.byUser.delete(userId);
    connection.ws.close(code, reason);
    return true;
  }

  closeSession(session: Session, code: number, reason: string): void {
    const connection = this.byUser.get(session.userId);
    if (connection?.session.id === session.id) this.closeUser(session.userId, code, reason);
  }

  sendVersionMismatch(userId: string): boolean {
    const connection = this.byUser.get(userId);
    if (!connection) return false;
    send(connection.ws, { type: "version-mismatch" });
    return true;
  }

  isConnected(userId: string): boolean {
    return this.byUser.has(userId);
  }

  closeAll(): void {
    for (const connection of this.byUser.values()) connection.ws.terminate();
    this.byUser.clear();
    this.server.close();
  }
}

function send(ws: WebSocket, frame: unknown): void {
  if (ws.readyState === WebSocket.OPEN) ws.send(JSON.stringify(frame));
}

function refuseUpgrade(socket: Duplex, status: number, text: string): void {
  socket.end(`HTTP/1.1 ${status} ${text}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
}

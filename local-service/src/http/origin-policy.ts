import type { IncomingMessage, ServerResponse } from "node:http";

/**
 * Which page origins may talk to the service: its own address (a browser on the served
 * client) and the desktop host's local origin. Nothing else gets CORS or a socket.
 */
export class OriginPolicy {
  private readonly ownOrigins = new Set<string>();

  constructor(readonly desktopOrigin: string) {}

  /** Called once the port is known. */
  setListeningPort(port: number): void {
    this.ownOrigins.clear();
    this.ownOrigins.add(`http://127.0.0.1:${port}`);
    this.ownOrigins.add(`http://localhost:${port}`);
  }

  isOwnOrigin(origin: string): boolean {
    return this.ownOrigins.has(origin);
  }

  /** An origin that may open the socket or send a state-changing request. */
  isAllowed(origin: string): boolean {
    return this.isOwnOrigin(origin) || origin === this.desktopOrigin;
  }

  /** Adds credentialed CORS headers for the desktop origin only; other origins get none. */
  applyCors(req: IncomingMessage, res: ServerResponse): void {
    res.setHeader("Vary", "Origin");
    if (req.headers.origin !== this.desktopOrigin) return;
    res.setHeader("Access-Control-Allow-Origin", this.desktopOrigin);
    res.setHeader("Access-Control-Allow-Credentials", "true");
    res.setHeader("Access-Control-Expose-Headers", "x-app-version");
  }

  applyPreflight(req: IncomingMessage, res: ServerResponse): void {
    this.applyCors(req, res);
    if (req.headers.origin !== this.desktopOrigin) return;
    res.setHeader("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
    res.setHeader("Access-Control-Allow-Headers", "content-type, sessiontoken, x-app-version");
    res.setHeader("Access-Control-Max-Age", "600");
  }
}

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

  /** Credentialed CORS headers for the desktop origin only; other origins get none. */
  corsHeaders(origin: string | undefined): Record<string, string> {
    if (origin !== this.desktopOrigin) return { Vary: "Origin" };
    return {
      Vary: "Origin",
      "Access-Control-Allow-Origin": this.desktopOrigin,
      "Access-Control-Allow-Credentials": "true",
      "Access-Control-Expose-Headers": "x-app-version, x-email-subject",
    };
  }

  preflightHeaders(origin: string | undefined): Record<string, string> {
    if (origin !== this.desktopOrigin) return this.corsHeaders(origin);
    return {
      ...this.corsHeaders(origin),
      "Access-Control-Allow-Methods": "GET, POST, OPTIONS",
      "Access-Control-Allow-Headers": "content-type, sessiontoken, x-app-version",
      "Access-Control-Max-Age": "600",
    };
  }
}

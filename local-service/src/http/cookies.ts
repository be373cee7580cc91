import type { IncomingMessage } from "node:http";

export const sessionCookieName = "vornhal_session";

export function readCookie(req: IncomingMessage, name: string): string | undefined {
  const header = req.headers.cookie;
  if (!header) return undefined;
  for (const part of header.split(";")) {
    const eq = part.indexOf("=");
    if (eq < 0) continue;
    if (part.slice(0, eq).trim() === name) {
      try {
        return decodeURIComponent(part.slice(eq + 1).trim());
      } catch {
        return undefined;
      }
    }
  }
  return undefined;
}

/**
 * The session cookie. Over plain-HTTP loopback it carries no `Secure` flag and no SameSite
 * attribute, so the desktop web view stores it and sends it from its local origin; behind
 * HTTPS it is `SameSite=None; Secure`. It is always HttpOnly: page scripts never see it.
 */
export function sessionCookie(value: string, httpsCookies: boolean, maxAgeSeconds?: number): string {
  const attributes = [`${sessionCookieName}=${encodeURIComponent(value)}`, "Path=/", "HttpOnly"];
  if (maxAgeSeconds !== undefined) attributes.push(`Max-Age=${maxAgeSeconds}`);
  if (httpsCookies) attributes.push("SameSite=None", "Secure");
  return attributes.join("; ");
}

export function clearedSessionCookie(httpsCookies: boolean): string {
  return sessionCookie("", httpsCookies, 0);
}

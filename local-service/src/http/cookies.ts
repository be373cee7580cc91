import fastifyCookie from "@fastify/cookie";
import type { IncomingMessage } from "node:http";

export const sessionCookieName = "vornhal_session";

/** A cookie of a request (the socket upgrade has no framework request, so this reads the header). */
export function readCookie(req: IncomingMessage, name: string): string | undefined {
  const header = req.headers.cookie;
  if (!header) return undefined;
  try {
    return fastifyCookie.parse(header)[name];
  } catch {
    return undefined;
  }
}

/**
 * The session cookie. Over plain-HTTP loopback it carries no `Secure` flag and no SameSite
 * attribute, so the desktop web view stores it and sends it from its local origin; behind
 * HTTPS it is `SameSite=None; Secure`. It is always HttpOnly: page scripts never see it.
 */
export function sessionCookie(value: string, httpsCookies: boolean, maxAgeSeconds?: number): string {
  return fastifyCookie.serialize(sessionCookieName, value, {
    path: "/",
    httpOnly: true,
    maxAge: maxAgeSeconds,
    ...(httpsCookies ? { sameSite: "none" as const, secure: true } : {}),
  });
}

export function clearedSessionCookie(httpsCookies: boolean): string {
  return sessionCookie("", httpsCookies, 0);
}

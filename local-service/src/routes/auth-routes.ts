import { socketCloseCodes } from "@vornhal/model/socket";
import { decoyHash, verifyPassword } from "../auth/passwords.ts";
import { clearedSessionCookie, readCookie, sessionCookie, sessionCookieName } from "../http/cookies.ts";
import { ok, refused, withHeaders, type Reply } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { findFirmByUsername, findUser } from "../users/user-records.ts";
import { browserSignInRequest, desktopSignInRequest, signOutRequest } from "@vornhal/model/requests";

interface Credentials {
  firmUsername: string;
  username: string;
  password: string;
}

/** The throttle's name for an account: what was typed, so unknown accounts count the same way. */
const accountKey = (credentials: Credentials) => `${credentials.firmUsername.trim().toLowerCase()}/${credentials.username.trim().toLowerCase()}`;

/**
 * Signing in ends the user's other sessions; their windows learn they signed in elsewhere (4001).
 * Each try is counted before its password is hashed, so parallel tries cannot outrun the count;
 * repeated failures for an account or from an address are refused for a while before any hashing.
 */
async function signIn(ctx: ServiceContext, credentials: Credentials, deviceClass: "pc" | "mobile", address: string): Promise<Reply> {
  const account = accountKey(credentials);
  ctx.signInThrottle.reserveTry(account, address);
  const firm = findFirmByUsername(ctx.store, credentials.firmUsername);
  const user = firm ? findUser(ctx.store, firm._id, credentials.username) : undefined;
  // Unknown users cost a hash comparison too, so timing does not tell which part was wrong.
  const stored = typeof user?.passwordHash === "string" ? user.passwordHash : await decoyHash;
  const passwordMatches = await verifyPassword(credentials.password, stored);
  if (!firm || !user || !passwordMatches || firm.suspended === true) {
    return refused("Invalid Company ID, username or password", "INVALID_CREDENTIALS");
  }
  ctx.signInThrottle.recordSuccess(account, address);
  for (const earlier of ctx.sessions.ofUser(user._id)) {
    ctx.sessions.end(earlier);
    ctx.sockets.closeSession(earlier, socketCloseCodes.signedInElsewhere, "Logged in from another location");
  }
  const session = ctx.sessions.open(user._id, firm._id, deviceClass);
  return withHeaders(ok({ firmUsername: firm.username, username: user.username }, "Signed in"), {
    "Set-Cookie": sessionCookie(session.id, ctx.config.httpsCookies),
  });
}

export function authRoutes(ctx: ServiceContext): Route[] {
  return [
    publicRoute({
      request: browserSignInRequest,
      access: { kind: "public" },
      handle: ({ req, body }) => {
        const request = parseBody(browserSignInRequest.body, body);
        return signIn(ctx, request, request.deviceClass, req.socket.remoteAddress ?? "");
      },
    }),
    publicRoute({
      request: desktopSignInRequest,
      access: { kind: "public" },
      handle: ({ req, body }) => signIn(ctx, parseBody(desktopSignInRequest.body, body), "pc", req.socket.remoteAddress ?? ""),
    }),
    publicRoute({
      // Sign-out always succeeds and always clears the cookie, so a stale window can leave cleanly.
      request: signOutRequest,
      access: { kind: "public" },
      handle: ({ req }) => {
        const token = req.headers.sessiontoken;
        const session =
          (typeof token === "string" ? ctx.sessions.byHeaderToken(token) : undefined) ?? ctx.sessions.byCookie(readCookie(req, sessionCookieName));
        if (session) {
          ctx.sessions.end(session);
          ctx.sockets.closeSession(session, socketCloseCodes.signedOut, "Signed out");
        }
        return withHeaders(ok(null, "Signed out"), { "Set-Cookie": clearedSessionCookie(ctx.config.httpsCookies) });
      },
    }),
  ];
}

import type { IncomingMessage, ServerResponse } from "node:http";
import { failureEnvelope } from "@vornhal/model/serviceReply";
import type { ServiceContext } from "../service-context.ts";
import { grantsAny } from "../auth/permissions.ts";
import { permissionsOf, userKind } from "../users/user-records.ts";
import { isVersionOlder as isOlderVersion } from "@vornhal/model/versionCompare";
import { ApiError, notPermitted, notSignedIn, sessionEnded } from "./api-error.ts";
import { readCookie, sessionCookieName } from "./cookies.ts";
import { readJsonBody, readMultipartBody } from "./request-body.ts";
import type { Reply } from "./reply.ts";
import type { PublicRequest, PublicRoute, Route, Router, SignedInAccess, SignedInRequest, SignedInRoute } from "./router.ts";

function writeJson(res: ServerResponse, status: number, body: unknown, headers: Record<string, string> = {}): void {
  const text = JSON.stringify(body);
  res.writeHead(status, { "Content-Type": "application/json; charset=utf-8", "Cache-Control": "no-store", ...headers });
  res.end(text);
}

export function writeReply(res: ServerResponse, reply: Reply): void {
  if (reply.kind === "json") return writeJson(res, reply.status, reply.body, reply.headers);
  const headers: Record<string, string> = {
    "Content-Type": reply.contentType,
    "Content-Length": String(reply.bytes.length),
    "Cache-Control": "no-store",
    "X-Content-Type-Options": "nosniff",
  };
  if (reply.filename) headers["Content-Disposition"] = `attachment; filename="${reply.filename.replace(/[^\w.-]/g, "_")}"`;
  res.writeHead(200, headers);
  res.end(reply.bytes);
}

export function writeError(res: ServerResponse, error: ApiError): void {
  writeJson(res, error.status, failureEnvelope(error.message, error.code, error.data));
}

/** Finds the session a route accepts and checks the user may call it. */
function authorise(ctx: ServiceContext, req: IncomingMessage, access: SignedInAccess): Pick<SignedInRequest, "session" | "user"> {
  const token = req.headers.sessiontoken;
  const headerToken = typeof token === "string" && token !== "" ? token : undefined;
  const cookie = access.kind === "session-or-cookie" ? readCookie(req, sessionCookieName) : undefined;
  if (!headerToken && !cookie) throw notSignedIn();
  const session = headerToken ? ctx.sessions.byHeaderToken(headerToken) : ctx.sessions.byCookie(cookie);
  if (!session) throw sessionEnded();
  const user = ctx.store.get(userKind, session.userId);
  if (!user) {
    ctx.sessions.end(session);
    throw sessionEnded();
  }
  if (user.isFirstLogin === true && !access.duringFirstLogin) {
    throw new ApiError(403, "FIRST_LOGIN_PENDING", "Finish setting up your account first.");
  }
  if (!grantsAny(permissionsOf(user), access.permissions ?? [])) throw notPermitted();
  return { session, user };
}

function isPublicRoute(route: Route): route is PublicRoute {
  return route.access.kind === "public";
}

/** A signed-in route's handler with the authorised caller bound in. */
function withCaller(route: SignedInRoute, caller: Pick<SignedInRequest, "session" | "user">) {
  return (request: PublicRequest) => route.handle({ ...request, ...caller });
}

/** Answers one request under "/api/". */
export async function handleApiRequest(
  ctx: ServiceContext,
  router: Router,
  req: IncomingMessage,
  res: ServerResponse,
  path: string,
): Promise<void> {
  ctx.origins.applyCors(req, res);
  if (req.method === "OPTIONS") {
    ctx.origins.applyPreflight(req, res);
    res.writeHead(204).end();
    return;
  }
  res.setHeader("x-app-version", ctx.config.currentClientVersion);
  try {
    if (req.method !== "POST") throw new ApiError(405, "METHOD_NOT_ALLOWED", "Use POST for service requests.");
    const origin = req.headers.origin;
    if (origin !== undefined && !ctx.origins.isAllowed(origin)) {
      throw new ApiError(403, "ORIGIN_NOT_ALLOWED", "Requests from this page are not accepted.");
    }
    const clientVersion = req.headers["x-app-version"];
    if (typeof clientVersion === "string" && isOlderVersion(clientVersion, ctx.config.minimumClientVersion)) {
      throw new ApiError(426, "CLIENT_TOO_OLD", "Please update Vornhal to continue.");
    }
    const fault = ctx.faults.take(path);
    if (fault) throw new ApiError(fault.status, fault.code, fault.message, fault.data);

    const matched = router.match(path);
    if (!matched) throw new ApiError(404, "NOT_FOUND", "No such request.");
    const { route, params } = matched;
    const run = isPublicRoute(route) ? route.handle : withCaller(route, authorise(ctx, req, route.access));
    const form = route.body === "multipart" ? await readMultipartBody(req, route.multipartLimitBytes) : undefined;
    const body = route.body === "multipart" ? {} : await readJsonBody(req);
    writeReply(res, await run({ req, params, body, form }));
  } catch (error) {
    if (error instanceof ApiError) return writeError(res, error);
    console.error(`[local-service] ${path} failed:`, error);
    writeError(res, new ApiError(500, "INTERNAL", "Something went wrong. Please try again."));
  }
}

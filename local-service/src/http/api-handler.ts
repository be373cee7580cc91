import { failureEnvelope } from "@vornhal/model/serviceReply";
import { isVersionOlder as isOlderVersion } from "@vornhal/model/versionCompare";
import type { FastifyInstance, FastifyReply, FastifyRequest } from "fastify";
import type { ServiceContext } from "../service-context.ts";
import { grantsAny } from "../auth/permissions.ts";
import { permissionsOf, userKind } from "../users/user-records.ts";
import { ApiError, notPermitted, notSignedIn, sessionEnded } from "./api-error.ts";
import { readCookie, sessionCookieName } from "./cookies.ts";
import { jsonBodyLimitBytes } from "./json-body.ts";
import { multipartBodyLimitBytes, readMultipartForm } from "./multipart-form.ts";
import type { Reply } from "./reply.ts";
import { keptToContract } from "./reply-contract.ts";
import { isPublicRoute, pathOfRoute, type RequestHead, type Route, type SignedInAccess, type SignedInRequest } from "./router.ts";

export const apiPrefix = "/api/";

/**
 * Public routes (sign-in, recovery, the restore link) answer one address this many times a
 * minute: a ceiling far above what a person or a test run needs, below what a script sends.
 */
const publicRequestsPerMinute = 300;

export function sendReply(reply: FastifyReply, result: Reply): FastifyReply {
  if (result.kind === "json") {
    return reply
      .code(result.status)
      .headers({ "Content-Type": "application/json; charset=utf-8", "Cache-Control": "no-store", ...result.headers })
      .send(JSON.stringify(result.body));
  }
  const headers: Record<string, string> = {
    "Content-Type": result.contentType,
    "Cache-Control": "no-store",
    "X-Content-Type-Options": "nosniff",
    ...result.headers,
  };
  if (result.filename) headers["Content-Disposition"] = `attachment; filename="${result.filename.replace(/[^\w.-]/g, "_")}"`;
  return reply
    .code(200)
    .headers(headers)
    .send(Buffer.from(result.bytes.buffer, result.bytes.byteOffset, result.bytes.byteLength));
}

export function sendError(reply: FastifyReply, error: ApiError): FastifyReply {
  return sendReply(reply, { kind: "json", status: error.status, body: failureEnvelope(error.message, error.code, error.data) });
}

type Caller = Pick<SignedInRequest, "session" | "user">;

/** Finds the session a signed-in route accepts and checks the user may call it. */
function authorise(ctx: ServiceContext, request: FastifyRequest, access: SignedInAccess): Caller {
  const token = request.headers.sessiontoken;
  const headerToken = typeof token === "string" && token !== "" ? token : undefined;
  const cookie = access.kind === "session-or-cookie" ? readCookie(request.raw, sessionCookieName) : undefined;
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

const pathOf = (request: FastifyRequest) => request.url.split("?")[0]!;

/** What every service request passes before its route is looked at: method, origin, client version, injected faults. */
function checkServiceRequest(ctx: ServiceContext, request: FastifyRequest, reply: FastifyReply): void {
  reply.headers(ctx.origins.corsHeaders(request.headers.origin));
  reply.header("x-app-version", ctx.config.currentClientVersion);
  if (request.method !== "POST") throw new ApiError(405, "METHOD_NOT_ALLOWED", "Use POST for service requests.");
  const origin = request.headers.origin;
  if (origin !== undefined && !ctx.origins.isAllowed(origin)) {
    throw new ApiError(403, "ORIGIN_NOT_ALLOWED", "Requests from this page are not accepted.");
  }
  const clientVersion = request.headers["x-app-version"];
  if (typeof clientVersion === "string" && isOlderVersion(clientVersion, ctx.config.minimumClientVersion)) {
    throw new ApiError(426, "CLIENT_TOO_OLD", "Please update Vornhal to continue.");
  }
  const fault = ctx.faults.take(pathOf(request));
  if (fault) throw new ApiError(fault.status, fault.code, fault.message, fault.data);
}

const contentTypeOf = (request: FastifyRequest) => (request.headers["content-type"] ?? "").split(";")[0]!.trim().toLowerCase();

/** Whether the request's body is read as a multipart form (a route taking either reads what was sent). */
const takesForm = (route: Route, request: FastifyRequest) =>
  route.body === "multipart" || (route.body === "json-or-multipart" && contentTypeOf(request) === "multipart/form-data");

const formLimitOf = (route: Route) => route.multipartLimitBytes ?? multipartBodyLimitBytes;

/** A multipart route refuses a body of the wrong type or a declared size over its limit before reading it. */
function checkDeclaredForm(request: FastifyRequest, limitBytes: number): void {
  if (contentTypeOf(request) !== "multipart/form-data") throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the file as multipart form data.");
  if (Number(request.headers["content-length"] ?? "0") > limitBytes) {
    throw new ApiError(413, "PAYLOAD_TOO_LARGE", "The request is too large.");
  }
}

const headOf = (request: FastifyRequest): RequestHead => ({
  req: request.raw,
  query: request.query as RequestHead["query"],
});

/**
 * Puts the routes under "/api/" on the framework: every check that needs no body (session,
 * rights, size, type, a route's own `beforeBody`) runs before a byte of the body is read.
 */
export function registerServiceRoutes(app: FastifyInstance, ctx: ServiceContext, routes: readonly Route[]): void {
  const callers = new WeakMap<FastifyRequest, Caller>();
  for (const route of routes) {
    app.route({
      method: "POST",
      url: pathOfRoute(route),
      bodyLimit: jsonBodyLimitBytes,
      config: isPublicRoute(route) ? { rateLimit: { max: publicRequestsPerMinute, timeWindow: 60_000 } } : {},
      onRequest: async (request, reply) => {
        checkServiceRequest(ctx, request, reply);
        if (!isPublicRoute(route)) callers.set(request, authorise(ctx, request, route.access));
        if (takesForm(route, request)) checkDeclaredForm(request, formLimitOf(route));
        route.beforeBody?.(headOf(request));
      },
      handler: async (request, reply) => {
        const form = takesForm(route, request) ? await readMultipartForm(request, formLimitOf(route)) : undefined;
        const body = form ? {} : (request.body ?? {});
        const parts = { ...headOf(request), body, form };
        if (isPublicRoute(route)) return sendReply(reply, keptToContract(route, await route.handle(parts)));
        const caller = callers.get(request);
        if (!caller) throw notSignedIn();
        return sendReply(reply, keptToContract(route, await route.handle({ ...parts, ...caller })));
      },
    });
  }
  // Everything else under "/api/": the desktop origin's preflight, then 405 or 404.
  app.all(`${apiPrefix}*`, {
    onRequest: async (request, reply) => {
      if (request.method === "OPTIONS") {
        return reply.code(204).headers(ctx.origins.preflightHeaders(request.headers.origin)).send();
      }
      checkServiceRequest(ctx, request, reply);
      throw new ApiError(404, "NOT_FOUND", "No such request.");
    },
    handler: async () => {
      throw new ApiError(404, "NOT_FOUND", "No such request.");
    },
  });
}

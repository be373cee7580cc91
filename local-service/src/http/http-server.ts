import fastifyCookie from "@fastify/cookie";
import fastifyMultipart from "@fastify/multipart";
import fastifyRateLimit from "@fastify/rate-limit";
import Fastify, { type FastifyInstance, type FastifyRequest } from "fastify";
import type { ServiceContext } from "../service-context.ts";
import { registerUpdateDownloads, updateDownloadsPrefix } from "../routes/update-routes.ts";
import { registerTestControls, testControlPrefix } from "../test-controls/test-control-routes.ts";
import { ApiError } from "./api-error.ts";
import { apiPrefix, registerServiceRoutes, sendError } from "./api-handler.ts";
import { jsonBodyLimitBytes, useJsonBodies } from "./json-body.ts";
import { releaseUploads } from "./multipart-form.ts";
import type { Route } from "./router.ts";
import { serveWebClient } from "./static-files.ts";

/** Headers beyond this size get 431 and the connection closed, before any route runs. */
const maxHeaderBytes = 16 * 1024;

const answersInEnvelope = (request: FastifyRequest) => request.url.startsWith(apiPrefix) || request.url.startsWith(testControlPrefix);

/** The framework's own refusals (unreadable request, body too large, wrong type) in the service's words. */
function asApiError(error: unknown, request: FastifyRequest): ApiError {
  if (error instanceof ApiError) return error;
  const status = (error as { statusCode?: unknown }).statusCode;
  if (status === 413) return new ApiError(413, "PAYLOAD_TOO_LARGE", "The request is too large.");
  if (status === 415) return new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the request as JSON.");
  if (status === 429) return new ApiError(429, "TOO_MANY_REQUESTS", "Too many requests. Please wait a minute and try again.");
  if (typeof status === "number" && status >= 400 && status < 500) {
    return new ApiError(status, "BAD_REQUEST", "The request could not be read.");
  }
  console.error(`[local-service] ${request.method} ${request.url} failed:`, error);
  return new ApiError(500, "INTERNAL", "Something went wrong. Please try again.");
}

/**
 * The stand-in's HTTP layer on Fastify: the service routes, the test controls, update
 * downloads and the built web client. A request the framework cannot read gets 400, an
 * error in a handler gets 500 with its cause logged; neither ends the service.
 */
export async function buildHttpServer(ctx: ServiceContext, routes: readonly Route[]): Promise<FastifyInstance> {
  const app = Fastify({
    logger: false,
    bodyLimit: jsonBodyLimitBytes,
    routerOptions: { maxParamLength: 200 },
    forceCloseConnections: true,
    http: { maxHeaderSize: maxHeaderBytes },
  });
  useJsonBodies(app);
  await app.register(fastifyCookie);
  await app.register(fastifyMultipart, { throwFileSizeLimit: false });
  // Limits only the routes that ask for it (the public ones), per address.
  await app.register(fastifyRateLimit, { global: false });
  app.addHook("onResponse", async (request) => releaseUploads(request));
  app.addHook("onRequestAbort", async (request) => releaseUploads(request));

  app.setErrorHandler((error, request, reply) => {
    const refusal = asApiError(error, request);
    if (answersInEnvelope(request)) return sendError(reply, refusal);
    return reply.code(refusal.status).type("text/plain; charset=utf-8").send(refusal.message);
  });
  app.setNotFoundHandler((request, reply) => {
    // GET and HEAD are answered by the web client's route; any other method is not.
    if (request.url.startsWith(updateDownloadsPrefix)) return reply.code(405).type("text/plain; charset=utf-8").send("Method Not Allowed");
    return reply.code(405).header("Allow", "GET, HEAD").send();
  });

  registerServiceRoutes(app, ctx, routes);
  registerTestControls(app, ctx);
  registerUpdateDownloads(app, ctx);
  await serveWebClient(app, ctx.config.distDir, ctx.config.webBuildVersion);
  return app;
}

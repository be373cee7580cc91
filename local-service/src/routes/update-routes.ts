import { readFile } from "node:fs/promises";
import type { FastifyInstance } from "fastify";
import path from "node:path";
import type { ServiceContext } from "../service-context.ts";

export const updateDownloadsPrefix = "/downloads/";

/** File names the folder may serve: no separators, no leading dot. */
const safeName = /^[A-Za-z0-9_-][A-Za-z0-9._-]*$/;

/**
 * The desktop program's update files under "/downloads/": "update.json" (the update
 * manifest) and installers. With test controls on and VORNHAL_UPDATES_DIR set, both
 * come from that folder, so tests publish releases and installers there; otherwise
 * the manifest lists the current client version (nothing to update) and there are
 * no installers.
 */
export function registerUpdateDownloads(app: FastifyInstance, ctx: ServiceContext): void {
  app.get(`${updateDownloadsPrefix}*`, (request, reply) =>
    answerDownload(ctx, request.url.split("?")[0]!.slice(updateDownloadsPrefix.length), (status, type, body) =>
      reply.code(status).headers({ "content-type": type, "cache-control": "no-store" }).send(body),
    ),
  );
}

type Send = (status: number, type: string, body: string | Buffer) => unknown;

async function answerDownload(ctx: ServiceContext, name: string, send: Send) {
  const folder = ctx.config.testControls ? process.env.VORNHAL_UPDATES_DIR : undefined;
  if (!safeName.test(name)) return send(404, "text/plain; charset=utf-8", "Not Found");
  if (!folder) {
    if (name !== "update.json") return send(404, "text/plain; charset=utf-8", "Not Found");
    const manifest = { version: ctx.config.currentClientVersion, notes: "", platforms: {} };
    return send(200, "application/json; charset=utf-8", JSON.stringify(manifest));
  }
  try {
    const body = await readFile(path.join(folder, name));
    return send(200, name.endsWith(".json") ? "application/json; charset=utf-8" : "application/octet-stream", body);
  } catch {
    return send(404, "text/plain; charset=utf-8", "Not Found");
  }
}

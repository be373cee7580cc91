import { readFile } from "node:fs/promises";
import type { IncomingMessage, ServerResponse } from "node:http";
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
export async function handleUpdateDownload(ctx: ServiceContext, req: IncomingMessage, res: ServerResponse, urlPath: string) {
  const send = (status: number, type: string, body: string | Buffer) => {
    res.writeHead(status, { "content-type": type, "cache-control": "no-store", "content-length": Buffer.byteLength(body) });
    res.end(req.method === "HEAD" ? undefined : body);
  };
  if (req.method !== "GET" && req.method !== "HEAD") return send(405, "text/plain; charset=utf-8", "Method Not Allowed");
  const name = urlPath.slice(updateDownloadsPrefix.length);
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

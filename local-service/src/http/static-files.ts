import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import type { IncomingMessage, ServerResponse } from "node:http";
import path from "node:path";

const contentTypes: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".woff": "font/woff",
  ".woff2": "font/woff2",
  ".wasm": "application/wasm",
  ".txt": "text/plain; charset=utf-8",
};

async function isFile(file: string): Promise<boolean> {
  try {
    return (await stat(file)).isFile();
  } catch {
    return false;
  }
}

/**
 * Serves the built web client: a file of the build when the path names one, the host page
 * for every other path (the client's router takes it from there), and "/version.json"
 * from the build or, when the build has none, from the configured web build version.
 */
export class StaticFiles {
  constructor(
    private readonly distDir: string,
    private readonly webBuildVersion: string,
  ) {}

  async serve(req: IncomingMessage, res: ServerResponse, urlPath: string): Promise<void> {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let decoded: string;
    try {
      decoded = decodeURIComponent(urlPath);
    } catch {
      res.writeHead(400).end();
      return;
    }
    // Resolve inside the build folder only: "..", encoded or not, never leaves it.
    const candidate = path.resolve(this.distDir, "." + path.posix.normalize("/" + decoded));
    const inside = candidate === this.distDir || candidate.startsWith(this.distDir + path.sep);
    if (inside && !decoded.includes("\0") && (await isFile(candidate))) {
      return this.sendFile(req, res, candidate);
    }
    if (urlPath === "/version.json") {
      const body = JSON.stringify({ version: this.webBuildVersion, builtAt: new Date(0).toISOString() });
      res.writeHead(200, { "Content-Type": contentTypes[".json"]!, "Cache-Control": "no-store" });
      res.end(req.method === "HEAD" ? undefined : body);
      return;
    }
    const hostPage = path.join(this.distDir, "index.html");
    if (await isFile(hostPage)) return this.sendFile(req, res, hostPage);
    res.writeHead(503, { "Content-Type": "text/plain; charset=utf-8" });
    res.end("The web client is not built yet: run `npm run build` in web/.\n");
  }

  private async sendFile(req: IncomingMessage, res: ServerResponse, file: string): Promise<void> {
    const ext = path.extname(file).toLowerCase();
    const immutable = file.includes(`${path.sep}assets${path.sep}`);
    res.writeHead(200, {
      "Content-Type": contentTypes[ext] ?? "application/octet-stream",
      "Content-Length": String((await stat(file)).size),
      "Cache-Control": immutable ? "public, max-age=31536000, immutable" : "no-cache",
      "X-Content-Type-Options": "nosniff",
    });
    if (req.method === "HEAD") {
      res.end();
      return;
    }
    createReadStream(file).pipe(res);
  }
}

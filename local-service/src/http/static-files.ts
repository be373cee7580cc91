import { stat } from "node:fs/promises";
import path from "node:path";
import fastifyStatic from "@fastify/static";
import type { FastifyInstance, FastifyReply } from "fastify";

async function isFile(file: string): Promise<boolean> {
  try {
    return (await stat(file)).isFile();
  } catch {
    return false;
  }
}

/** The build file a URL path names, or undefined; "..", encoded or not, never leaves the folder. */
function fileInside(distDir: string, urlPath: string): string | undefined {
  let decoded: string;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return undefined;
  }
  if (decoded.includes("\0")) return undefined;
  const candidate = path.resolve(distDir, "." + path.posix.normalize("/" + decoded));
  return candidate.startsWith(distDir + path.sep) ? path.relative(distDir, candidate) : undefined;
}

/**
 * Serves the built web client: a file of the build when the path names one, the host page
 * for every other path (the client's router takes it from there), and "/version.json"
 * from the build or, when the build has none, from the configured web build version.
 */
export async function serveWebClient(app: FastifyInstance, distDir: string, webBuildVersion: string): Promise<void> {
  await app.register(fastifyStatic, {
    root: distDir,
    serve: false,
    cacheControl: false,
    setHeaders: (reply, file) => {
      const immutable = file.includes(`${path.sep}assets${path.sep}`);
      reply.header("Cache-Control", immutable ? "public, max-age=31536000, immutable" : "no-cache");
      reply.header("X-Content-Type-Options", "nosniff");
    },
  });

  const serve = async (urlPath: string, reply: FastifyReply) => {
    const file = fileInside(distDir, urlPath);
    if (file && (await isFile(path.join(distDir, file)))) return reply.sendFile(file);
    if (urlPath === "/version.json") {
      return reply
        .header("Cache-Control", "no-store")
        .type("application/json; charset=utf-8")
        .send(JSON.stringify({ version: webBuildVersion, builtAt: new Date(0).toISOString() }));
    }
    if (await isFile(path.join(distDir, "index.html"))) return reply.sendFile("index.html");
    return reply.code(503).type("text/plain; charset=utf-8").send("The web client is not built yet: run `npm run build` in web/.\n");
  };

  app.get("/*", (request, reply) => serve(request.url.split("?")[0]!, reply));
}

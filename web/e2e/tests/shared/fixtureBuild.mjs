import { existsSync } from "node:fs";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { distDir, webDir } from "../../support/paths.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

/**
 * Builds a copy of the client in which one placeholder page module is replaced by a
 * fixture page. Only the tests see this build; the production build is left alone.
 */
export async function buildClientWithFixturePage({ pageModule, fixtureFile }) {
  const outDir = await mkdtemp(path.join(os.tmpdir(), "vornhal-e2e-shared-"));
  const fixture = path.join(here, "fixtures", fixtureFile);
  // The "@" alias is applied before any plugin sees the import, so match the aliased path.
  const replaced = path.join(webDir, "src", pageModule.replace(/^@\//, ""));
  const isReplaced = (source) => source === replaced || source === `${replaced}.tsx`;
  await build({
    configFile: path.join(webDir, "vite.config.ts"),
    root: webDir,
    logLevel: "error",
    build: { outDir, emptyOutDir: true, reportCompressedSize: false },
    plugins: [
      {
        name: "e2e-fixture-page",
        enforce: "pre",
        // A page's route.ts imports its page relatively; other importers use the alias.
        resolveId: (source, importer) => {
          const absolute = source.startsWith(".") && importer ? path.resolve(path.dirname(importer), source) : source;
          return isReplaced(absolute) ? fixture : null;
        },
      },
    ],
  });
  return { outDir, remove: () => rm(outDir, { recursive: true, force: true }) };
}

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".woff": "font/woff",
  ".woff2": "font/woff2",
};

const entryFiles = async (dir) => {
  const html = await readFile(path.join(dir, "index.html"), "utf8");
  return [...html.matchAll(/"\/assets\/(index-[^"]+\.(?:js|css))"/g)].map((found) => found[1]);
};

/**
 * Makes the page run the fixture build: the document still comes from the service (so the
 * browser treats the page as the service's own), its entry script and style sheet are
 * swapped for the fixture build's, and every asset of that build is served from it.
 */
export async function serveBuildToPage(page, baseUrl, outDir) {
  const swapped = new Map();
  const served = await entryFiles(distDir);
  const fixture = await entryFiles(outDir);
  for (const name of served) {
    const twin = fixture.find((candidate) => path.extname(candidate) === path.extname(name));
    if (twin) swapped.set(name, twin);
  }
  const origin = new URL(baseUrl).origin;
  await page.route(
    (url) => url.origin === origin && url.pathname.startsWith("/assets/"),
    async (route) => {
      const name = path.basename(new URL(route.request().url()).pathname);
      const twin = swapped.get(name);
      if (twin?.endsWith(".js")) {
        // Chunks import the entry by its own name, so it must run under that name only once.
        return route.fulfill({ status: 200, contentType: "text/javascript", body: `import "./${twin}";` });
      }
      const file = path.join(outDir, "assets", twin ?? name);
      if (!existsSync(file)) return route.continue();
      await route.fulfill({
        status: 200,
        contentType: contentTypes[path.extname(file)] ?? "application/octet-stream",
        body: await readFile(file),
      });
    },
  );
}

/**
 * For the test file that calls this (at its top level): builds the client once with
 * `fixtureFile` (relative to tests/shared/fixtures) in place of `pageModule`, and returns
 * `open(username)`, which signs in as that seed user (the administrator by default) in a new
 * browser context, opens `route` on the fixture build and resolves with the context and page
 * once `ready(page)` has.
 */
export function fixturePagePerFile(
  fx,
  { fixtureFile, ready, pageModule = "@/pages/data-entry/utilities/UtilitiesPage", route = "/data-entry/utilities" },
) {
  let fixtureBuild;
  before(async () => {
    fixtureBuild = await buildClientWithFixturePage({ pageModule, fixtureFile });
  });
  after(() => fixtureBuild?.remove());
  return async function open(username = "admin") {
    const context = await fx.browser.newContext({ serviceWorkers: "block" });
    await signInAs(context, fx.url, username);
    const page = await context.newPage();
    await serveBuildToPage(page, fx.url, fixtureBuild.outDir);
    await page.goto(fx.url + route);
    await ready(page);
    return { context, page };
  };
}

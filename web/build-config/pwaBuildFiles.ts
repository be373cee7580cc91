import { writeFile } from "node:fs/promises";
import path from "node:path";
import type { Plugin } from "vite";
import { generateSW } from "workbox-build";

/** Files of the host page the service worker precaches with their content revisions. */
export const precachedFiles = [
  "index.html",
  "manifest.webmanifest",
  "favicon.ico",
  "apple-touch-icon.png",
  "logo-192.png",
  "logo-512.png",
] as const;

/**
 * After the client is built: writes "/version.json" with the web build version
 * and generates the Workbox service worker "/sw.js" with its runtime file beside
 * it (bundled from the npm packages, nothing loaded from elsewhere).
 */
export function pwaBuildFiles(options: { outDir: string; webBuildVersion: string }): Plugin {
  const { outDir, webBuildVersion } = options;
  return {
    name: "vornhal-pwa-build-files",
    apply: "build",
    async closeBundle() {
      const versionFile = { version: webBuildVersion, builtAt: new Date().toISOString() };
      await writeFile(path.join(outDir, "version.json"), JSON.stringify(versionFile) + "\n");
      await generateServiceWorker(outDir, webBuildVersion);
    },
  };
}

async function generateServiceWorker(outDir: string, version: string): Promise<void> {
  const { warnings } = await generateSW({
    swDest: path.join(outDir, "sw.js"),
    globDirectory: outDir,
    globPatterns: [...precachedFiles],
    mode: "production",
    sourcemap: false,
    inlineWorkboxRuntime: false,
    skipWaiting: true,
    clientsClaim: true,
    cleanupOutdatedCaches: true,
    // The client routes itself: every navigation gets the precached host page.
    navigateFallback: "index.html",
    runtimeCaching: [
      {
        urlPattern: ({ url, request }) => request.method === "GET" && url.pathname.startsWith("/api"),
        handler: "NetworkOnly",
      },
      {
        urlPattern: ({ url, request }) => request.method === "GET" && url.pathname === "/version.json",
        handler: "NetworkOnly",
      },
      {
        // Development-time module requests of the dev server, should a worker ever see them.
        urlPattern: ({ url, request, sameOrigin }) =>
          request.method === "GET" &&
          sameOrigin &&
          (url.pathname.startsWith("/@") || url.pathname.startsWith("/src/") || url.pathname.startsWith("/node_modules/")),
        handler: "NetworkFirst",
        options: { cacheName: `dev-passthrough-v${version}`, networkTimeoutSeconds: 10 },
      },
      {
        urlPattern: ({ request }) =>
          request.method === "GET" && (request.destination === "script" || request.destination === "style"),
        handler: "StaleWhileRevalidate",
        options: { cacheName: `assets-v${version}` },
      },
      {
        urlPattern: ({ request }) => request.method === "GET" && request.destination === "image",
        handler: "CacheFirst",
        options: {
          cacheName: `images-v${version}`,
          expiration: { maxEntries: 100, maxAgeSeconds: 2_592_000 },
        },
      },
    ],
  });
  for (const warning of warnings) console.warn("[pwa]", warning);
}

import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { createRequire } from "node:module";
import path from "node:path";
import { appLogo } from "./build-config/appLogo.ts";
import { chunkNameForModule } from "./build-config/chunkGroups.ts";
import { pwaBuildFiles } from "./build-config/pwaBuildFiles.ts";
import { WEB_BUILD_VERSION } from "./src/core/service/clientVersion.ts";

// Unit tests run in the firms' time zone, east of UTC, so a date helper that takes the UTC day for
// the local day fails. Set before any test worker starts (workers inherit it) and again inside them.
const TEST_TIME_ZONE = "Asia/Kolkata";
process.env.TZ = TEST_TIME_ZONE;

const codeTests = ["src/**/*.test.ts", "eslint-rules/**/*.test.{js,ts}", "build-config/**/*.test.ts"];
const isolatedCodeTests = ["src/core/layout/appZoom.test.ts", "src/core/service/apiClient.test.ts", "src/core/service/forceUpdate.test.ts"];

const outDir = path.resolve(import.meta.dirname, "../dist");
// The Hunspell files of the spell-check worker (the packages export only their Node loader,
// which lies at each package's root), found by Node's own resolution.
const packageDir = (name: string) => path.dirname(createRequire(import.meta.url).resolve(name));
const dictionaryAliases = {
  "hunspell-en-us": packageDir("dictionary-en"),
  "hunspell-en-gb": packageDir("dictionary-en-gb"),
};

export default defineConfig({
  plugins: [react(), tailwindcss(), appLogo(), pwaBuildFiles({ outDir, webBuildVersion: WEB_BUILD_VERSION })],
  resolve: { alias: { "@": path.resolve(import.meta.dirname, "src"), ...dictionaryAliases } },
  worker: { format: "es" },
  build: {
    outDir,
    // Fonts stay files of their own: inlined into the style sheet, every face and subset would
    // travel on the start path, where the browser otherwise fetches only the faces it draws.
    assetsInlineLimit: (file: string) => (/\.(woff2?|ttf|otf)$/.test(file) ? false : undefined),
    emptyOutDir: true,
    rolldownOptions: {
      // The data contract declares its schemas and requests at module level: nothing there runs
      // for its effects, so a module none of whose declarations is used stays out of the bundle.
      treeshake: { moduleSideEffects: [{ test: /[\\/]packages[\\/]model[\\/]src[\\/]/, sideEffects: false }] },
      output: {
        codeSplitting: {
          // The framework is claimed first: a library chunk takes its dependencies along, and
          // must not take React with it into a chunk that only lazy pages should load.
          groups: [
            { name: "vendor", test: (moduleId: string) => chunkNameForModule(moduleId) === "vendor", priority: 2 },
            { name: (moduleId: string) => chunkNameForModule(moduleId), test: /node_modules/, priority: 1 },
          ],
        },
      },
    },
  },
  server: { port: 7001, strictPort: true },
  test: {
    globals: true,
    setupFiles: ["src/test-setup.ts"],
    env: { TZ: TEST_TIME_ZONE },
    testTimeout: 30000,
    // One test file per core: the default leaves a core to the main process, which on two cores
    // halves the run's pace while that core mostly idles.
    maxWorkers: "100%",
    // A component test (.tsx) draws into a DOM; a test of plain code (.ts, .js) runs in Node,
    // which builds no DOM for each file and imports no DOM testing library. A plain-code test
    // that needs a DOM all the same says so in its first line: `// @vitest-environment jsdom`.
    projects: [
      {
        extends: true,
        test: { name: "components", environment: "jsdom", include: ["src/**/*.test.tsx"] },
      },
      // Plain-code test files share one module registry per worker, so a module imported by many
      // files is loaded once. A file whose modules must start fresh (it mocks a module others
      // import, or keeps state at module level) is listed here and runs isolated.
      {
        extends: true,
        test: { name: "code", environment: "node", include: codeTests, exclude: isolatedCodeTests, isolate: false },
      },
      { extends: true, test: { name: "code-isolated", environment: "node", include: isolatedCodeTests } },
    ],
  },
});

// Runs the end-to-end tests: every tests/**/*.e2e.mjs file in its own process (node's test
// runner), each with its own stand-in service and Chromium, several files at a time.
import { spawn } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { chromiumPath, distDir, localServiceDir, testsDir, webDir } from "./support/paths.mjs";

function fail(message) {
  console.error(`e2e: ${message}`);
  process.exit(1);
}

if (!existsSync(path.join(distDir, "index.html"))) fail(`no web build in ${distDir}: run \`npm run build\` in web/ first`);
if (!existsSync(chromiumPath)) fail(`Chromium not found at ${chromiumPath} (Debian package "chromium")`);
try {
  createRequire(path.join(localServiceDir, "package.json")).resolve("tsx/package.json");
} catch {
  fail("the stand-in service's packages are not installed: run `npm ci` at the repository root");
}

const only = process.argv.slice(2);
const files = readdirSync(testsDir, { recursive: true, encoding: "utf8" })
  .filter((name) => name.endsWith(".e2e.mjs"))
  .filter((name) => only.length === 0 || only.some((part) => name.includes(part)))
  .sort()
  .map((name) => path.join(testsDir, name));
if (files.length === 0) fail("no test files matched");

// Each file runs a service and a browser, and spends most of its time waiting on them: one file
// per core (at least 1, at most 4) keeps the cores busy without starving the browsers.
const workers = Number(process.env.VORNHAL_E2E_WORKERS) || Math.min(4, Math.max(1, os.availableParallelism()));

// Generous per-file limit: files that build a fixture page take minutes on a small, busy machine.
const child = spawn(
  process.execPath,
  ["--test", `--test-concurrency=${workers}`, "--test-timeout=600000", ...files],
  { cwd: webDir, stdio: "inherit" },
);
const forward = (signal) => child.kill(signal);
process.on("SIGINT", forward);
process.on("SIGTERM", forward);
child.on("exit", (code, signal) => process.exit(code ?? (signal ? 1 : 0)));

#!/usr/bin/env node
// Start-up benchmark: the desktop host under Xvfb beside Chromium --app on the same web
// client and stand-in service. Reports the time from launch to a visible sign-in form
// (median of several runs), the whole-tree memory (PSS) at the sign-in screen, and the
// bytes a fresh page loads before the form shows. It reports only and never fails.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { median } from "./bench/median.mjs";
import { startStandIn } from "../e2e/support/stand-in.mjs";
import { START_PATH_BUDGET_BYTES, startPathBudget, startPathBytes } from "./bench/startPathBytes.mjs";
import { timeToVisible } from "./bench/timeToVisible.mjs";
import { startXvfb } from "./bench/xvfbScreen.mjs";

const webDir = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const repoDir = path.dirname(webDir);
const distDir = path.join(repoDir, "dist");
const buildDir = path.resolve(repoDir, process.env.BUILD_DIR ?? "build");
const chromiumPath = process.env.VORNHAL_CHROMIUM ?? "/usr/bin/chromium";
const RUNS = Number(process.env.VORNHAL_BENCH_RUNS) || 5;
// The embedded web client talks to the service address of its build setting.
const SERVICE_PORT = 8787;
const SERVICE = `http://127.0.0.1:${SERVICE_PORT}`;
// The desktop window's size (config/vornhal.json); Chromium gets the same.
const WINDOW = { width: 800, height: 600 };

const say = (line = "") => console.log(`[startup-bench] ${line}`);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// A private network namespace keeps the service port free of whatever else runs here.
if (!process.env.VORNHAL_BENCH_PRIVATE_NETWORK && spawnSync("unshare", ["-n", "true"]).status === 0) {
  const script = 'ip link set lo up 2>/dev/null || true; exec "$@"';
  const child = spawnSync("unshare", ["-n", "sh", "-c", script, "sh", process.execPath, ...process.execArgv, ...process.argv.slice(1)], {
    stdio: "inherit",
    env: { ...process.env, VORNHAL_BENCH_PRIVATE_NETWORK: "1" },
  });
  process.exit(child.status === 0 ? 0 : 0);
}

function hostExecutable() {
  const candidates = ["src/host/vornhal", "src/main/vornhal"].map((relative) => path.join(buildDir, relative));
  return process.env.VORNHAL_BENCH_HOST ?? candidates.find((candidate) => existsSync(candidate));
}

function reportStartPath({ files, spelling }) {
  say("Start path (a fresh page, until the sign-in form is visible):");
  const total = { js: [0, 0], css: [0, 0], font: [0, 0] };
  for (const file of files) {
    total[file.kind][0] += file.raw;
    total[file.kind][1] += file.brotli;
  }
  const count = (kind) => files.filter((file) => file.kind === kind).length;
  for (const [kind, label] of [["js", "JavaScript"], ["css", "CSS"], ["font", "fonts"]]) {
    say(`  ${label.padEnd(11)} ${String(count(kind)).padStart(3)} files ${kib(total[kind][0]).padStart(11)} raw ${kib(total[kind][1]).padStart(11)} brotli`);
  }
  const budget = startPathBudget(files);
  say(`  JavaScript + CSS: ${kib(total.js[0] + total.css[0])} raw, ${kib(budget.total)} brotli (${budget.withinBudget ? "within" : "over"} the budget of ${kib(START_PATH_BUDGET_BYTES)} brotli)`);
  say(`  spell-check worker or dictionary requested before the form: ${spelling.length ? spelling.join(", ") : "none"}`);
  for (const file of files.filter((entry) => entry.kind === "font")) say(`  font ${file.pathname}`);
}

function freshProfile() {
  const home = mkdtempSync(path.join(tmpdir(), "vornhal-bench-home-"));
  return {
    home,
    env: {
      HOME: home,
      XDG_DATA_HOME: path.join(home, "data"),
      XDG_CACHE_HOME: path.join(home, "cache"),
      XDG_CONFIG_HOME: path.join(home, "config"),
    },
  };
}

const clients = {
  "desktop host": (host) => ({ command: host, args: [] }),
  "Chromium --app": (_host, profile) => ({
    command: chromiumPath,
    args: [
      `--app=${SERVICE}/`,
      `--user-data-dir=${path.join(profile.home, "chromium")}`,
      `--window-size=${WINDOW.width},${WINDOW.height}`,
      "--window-position=240,100",
      "--no-sandbox",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--password-store=basic",
    ],
  }),
};

async function compareClients(host) {
  const screen = await startXvfb();
  const results = Object.fromEntries(Object.keys(clients).map((name) => [name, []]));
  try {
    for (let run = 0; run < RUNS; run++) {
      for (const [name, describe] of Object.entries(clients)) {
        const profile = freshProfile();
        const { command, args } = describe(host, profile);
        const env = { ...process.env, ...profile.env, DISPLAY: screen.display, GDK_BACKEND: "x11", NO_AT_BRIDGE: "1" };
        delete env.WAYLAND_DISPLAY;
        const result = await timeToVisible(screen, command, args, env);
        rmSync(profile.home, { recursive: true, force: true });
        if (result.error) say(`  ${name} run ${run + 1}: ${result.error}`);
        else results[name].push(result);
      }
    }
  } finally {
    screen.stop();
  }

  say(`Launch to visible sign-in form and whole-tree PSS at the sign-in screen (median of ${RUNS} runs, Xvfb):`);
  const summary = {};
  for (const [name, runs] of Object.entries(results)) {
    if (!runs.length) {
      say(`  ${name.padEnd(15)} no successful run`);
      continue;
    }
    summary[name] = { visibleMs: median(runs.map((r) => r.visibleMs)), pssMiB: median(runs.map((r) => r.pssMiB)) };
    const times = runs.map((r) => Math.round(r.visibleMs)).join(", ");
    say(`  ${name.padEnd(15)} visible ${String(Math.round(summary[name].visibleMs)).padStart(5)} ms   PSS ${summary[name].pssMiB.toFixed(1).padStart(6)} MiB   (runs: ${times} ms)`);
    const last = runs.at(-1);
    say(`  ${"".padEnd(15)} PSS by process (last run): ${last.parts.slice(0, 6).map(([part, mib]) => `${part} ${mib.toFixed(1)}`).join(", ")} MiB`);
  }
  const host_ = summary["desktop host"];
  const browser = summary["Chromium --app"];
  if (host_ && browser) {
    const ratio = host_.pssMiB / browser.pssMiB;
    say(`  desktop host / Chromium --app: time ${(host_.visibleMs / browser.visibleMs).toFixed(2)}x (target at most 1.00x: ${host_.visibleMs <= browser.visibleMs ? "met" : "not met"}), PSS ${ratio.toFixed(2)}x (target at most 0.90x: ${ratio <= 0.9 ? "met" : "not met"})`);
  }
}

async function main() {
  if (!existsSync(path.join(distDir, "index.html"))) return say(`no web build in ${distDir}: run "npm run build" first`);
  // The workspace installs the stand-in's packages at the repository root.
  if (!existsSync(path.join(repoDir, "node_modules", "tsx"))) return say("the packages are not installed: run `npm ci` at the repository root");
  const service = await startStandIn({ distDir, port: SERVICE_PORT, testControls: false });
  try {
    reportStartPath(await startPathBytes({ url: `${SERVICE}/`, distDir, chromiumPath }));
    const host = hostExecutable();
    if (!host) say(`no desktop host in ${buildDir}: build it first; only the start path is reported`);
    else if (spawnSync("which", ["Xvfb"]).status !== 0) say("Xvfb is missing: the launch comparison is skipped");
    else await compareClients(host);
  } finally {
    await service.stop();
  }
}

const timeLimit = setTimeout(() => {
  say("time limit reached; stopping");
  process.exit(0);
}, 10 * 60_000);
timeLimit.unref();

main().catch((error) => say(`benchmark failed to run: ${error?.stack ?? error}`));

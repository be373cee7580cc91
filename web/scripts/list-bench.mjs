#!/usr/bin/env node
// List benchmark: every list page on the demo seed and on the scale seed, signed in as the
// administrator in headless Chromium. For each page it reports the medians of several openings:
// the service's reply time for the list's first request and the time from the user's navigation
// to the page inside the running client to the first data row drawn; the client's own start-up,
// which the start-up benchmark measures, comes before the clock starts. It reports figures and
// never judges them; it fails only when a page cannot be measured at all. Runs with the
// TypeScript loader (`node --import tsx`) for the model.
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium } from "../e2e/support/browser.mjs";
import { signInAs, trackSession } from "../e2e/support/sign-in.mjs";
import { pickListFilters, serviceCaller } from "./bench/listLookups.mjs";
import { listPages } from "./bench/listPages.mjs";
import { timeListPage } from "./bench/listTiming.mjs";
import { median } from "./bench/median.mjs";
import { startStandIn } from "../e2e/support/stand-in.mjs";

const webDir = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const repoDir = path.dirname(webDir);
const distDir = path.join(repoDir, "dist");
const RUNS = Number(process.env.VORNHAL_BENCH_RUNS) || 5;
const SEEDS = ["demo", "scale"];

const say = (line = "") => console.log(`[list-bench] ${line}`);

/** The session token the client sends once a page of the signed-in context has opened its session. */
async function sessionTokenOf(context, baseUrl) {
  const page = await context.newPage();
  try {
    const session = trackSession(page);
    await page.goto(`${baseUrl}/`, { waitUntil: "commit" });
    await session.sent;
    return session.token;
  } finally {
    await page.close();
  }
}

/** Every list page of one seed, RUNS openings each: { seedSize, pages: Map(name => { runs, failure }) }. */
async function benchSeed(seed) {
  const standIn = await startStandIn({ distDir, env: { VORNHAL_SEED: seed }, testControls: false, startTimeoutMs: 5 * 60_000 });
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1366, height: 800 } });
    await signInAs(context, standIn.url, "admin");
    const call = serviceCaller(context, standIn.url, await sessionTokenOf(context, standIn.url));
    const { picked, enquiryCount } = await pickListFilters(call);
    say(`${seed} seed: ${enquiryCount} enquiries; filters: ${JSON.stringify(picked)}`);

    const pages = new Map();
    for (const list of listPages(picked)) {
      const runs = [];
      let failure;
      for (let run = 0; run < RUNS && !failure; run++) {
        try {
          runs.push(await timeListPage(context, standIn.url, list));
        } catch (error) {
          failure = error;
        }
      }
      pages.set(list.name, { runs, failure });
    }
    return { seedSize: enquiryCount, pages };
  } finally {
    await browser.close();
    await standIn.stop();
  }
}

/** The median of the runs' figure, "empty" when the list came back empty, "-" when not measured. */
function figure(result, key) {
  if (!result?.runs.length) return "-";
  const values = result.runs.map((run) => run[key]);
  if (values.some((value) => value === null)) return "empty";
  return String(Math.round(median(values)));
}

/** One table of the pages with, per seed, the medians of the two figures of `columns` ({ key: title }). */
function printTable(bySeed, columns) {
  const names = [...new Set(SEEDS.flatMap((seed) => [...(bySeed[seed]?.pages.keys() ?? [])]))];
  const keys = Object.keys(columns);
  const header = ["page", ...SEEDS.flatMap((seed) => keys.map((key) => `${seed} ${columns[key]}`))];
  const rows = names.map((name) => [name, ...SEEDS.flatMap((seed) => keys.map((key) => figure(bySeed[seed]?.pages.get(name), key)))]);
  const widths = header.map((title, column) => Math.max(title.length, ...rows.map((row) => row[column].length)));
  const line = (cells) => cells.map((cell, column) => (column === 0 ? cell.padEnd(widths[0]) : cell.padStart(widths[column]))).join(" | ");
  say(line(header));
  say(widths.map((width) => "-".repeat(width)).join("-|-"));
  for (const row of rows) say(line(row));
}

async function main() {
  if (!existsSync(path.join(distDir, "index.html"))) throw new Error(`no web build in ${distDir}: run "npm run build" first`);
  const bySeed = {};
  for (const seed of SEEDS) bySeed[seed] = await benchSeed(seed);
  say(`Medians of ${RUNS} runs. Reply: the list's first request in the browser's network timing. First rows: each run starts`);
  say("the client on its home route in a fresh page, untimed, then times from the navigation to the page (its navigation entry");
  say("clicked, or the client's router for a page without one; for a list shown in a dialog, the click that opens it) to the");
  say("frame that draws its first data row. The page's code is loaded cold in every run.");
  printTable(bySeed, { replyMs: "reply ms", rowsMs: "first rows ms" });
  say();
  say("Where the first rows' time goes: when the list's request was sent after the navigation, and from its reply to the");
  say("first row drawn.");
  printTable(bySeed, { requestedMs: "sent at ms", afterReplyMs: "drawn after reply ms" });
  if (bySeed.demo.seedSize === bySeed.scale.seedSize) say("Both seeds hold as many enquiries: the stand-in does not build the scale seed.");

  const unmeasured = SEEDS.flatMap((seed) =>
    [...bySeed[seed].pages]
      .filter(([, result]) => result.runs.length === 0)
      .map(([name, result]) => `${name} (${seed} seed): ${result.failure?.message}`),
  );
  for (const [seed, result] of SEEDS.flatMap((name) => [...bySeed[name].pages].map(([page, entry]) => [`${page}, ${name} seed`, entry]))) {
    if (result.failure && result.runs.length > 0)
      say(`${seed}: only ${result.runs.length} of ${RUNS} runs (${result.failure.message.split("\n")[0]})`);
  }
  if (unmeasured.length) throw new Error(`these lists could not be measured:\n  ${unmeasured.join("\n  ")}`);
}

main().catch((error) => {
  say(`failed: ${error?.message ?? error}`);
  process.exit(1);
});

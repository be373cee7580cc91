// What a fresh page loads before the sign-in form is visible: every script, stylesheet
// and font it requested until then, with their sizes raw and Brotli-compressed.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";

/** What the JavaScript and CSS of the start path may weigh, Brotli-compressed: 200 KiB. */
export const START_PATH_BUDGET_BYTES = 200 * 1024;

const brotliSize = (buffer) => brotliCompressSync(buffer, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

function kindOf(pathname) {
  if (/\.(js|mjs)$/.test(pathname)) return "js";
  if (pathname.endsWith(".css")) return "css";
  if (/\.(woff2?|ttf|otf)$/.test(pathname)) return "font";
  return "other";
}

/**
 * Runs in the page before its scripts: notes (in the browser's wall-clock time) when the sign-in
 * form was first painted, a frame after its "Sign In" button entered the document.
 */
function noteFormShown() {
  const observer = new MutationObserver(() => {
    const button = [...document.querySelectorAll("button")].find((candidate) => candidate.textContent.trim() === "Sign In");
    if (!button) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => (window.__signInFormShownAt = performance.timeOrigin + performance.now()), 0));
  });
  observer.observe(document, { childList: true, subtree: true });
}

/**
 * Opens `url` in headless Chromium and lists what was requested before the form showed. The
 * page's own moment of showing the form is the boundary, so how soon the test notices it
 * changes nothing.
 */
export async function startPathBytes({ url, distDir, chromiumPath }) {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
  });
  try {
    const page = await browser.newPage();
    await page.addInitScript(noteFormShown);
    const seen = [];
    page.on("request", (request) => seen.push(request));
    await page.goto(url);
    await page.getByRole("button", { name: "Sign In" }).waitFor({ state: "visible", timeout: 60_000 });
    const shownAt = await (await page.waitForFunction(() => window.__signInFormShownAt)).jsonValue();
    const requested = [];
    for (const request of [...seen]) {
      // A request's start time is known once its answer has come (or it failed).
      await request.response().catch(() => null);
      if (request.timing().startTime <= shownAt) requested.push(new URL(request.url()).pathname);
    }

    const files = [];
    for (const pathname of new Set(requested)) {
      const file = path.join(distDir, decodeURIComponent(pathname));
      const kind = kindOf(pathname);
      if (kind === "other" || !existsSync(file)) continue;
      const buffer = readFileSync(file);
      files.push({ pathname, kind, raw: buffer.length, brotli: brotliSize(buffer) });
    }
    const spelling = requested.filter((pathname) => /spell|dictionary|\.dic|\.aff/i.test(pathname));
    return { files, spelling };
  } finally {
    await browser.close();
  }
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

/**
 * Holds the JavaScript and CSS of a start path (fonts are not counted) to the budget:
 * their Brotli total, whether it is within the budget, and a message listing the files.
 */
export function startPathBudget(files, budget = START_PATH_BUDGET_BYTES) {
  const code = files.filter((file) => file.kind === "js" || file.kind === "css").sort((a, b) => b.brotli - a.brotli);
  const total = code.reduce((sum, file) => sum + file.brotli, 0);
  const lines = code.map((file) => `  ${file.pathname.padEnd(56)} ${String(file.brotli).padStart(8)} bytes (${kib(file.brotli)}) brotli`);
  const verdict = total <= budget ? "within" : "over";
  const message = [
    `JavaScript and CSS before the sign-in form: ${total} bytes (${kib(total)}) Brotli-compressed, ${verdict} the budget of ${budget} bytes (${kib(budget)}):`,
    ...lines,
  ].join("\n");
  return { total, withinBudget: total <= budget, message };
}

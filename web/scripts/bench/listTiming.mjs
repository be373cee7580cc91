// One timed opening of a list page in a signed-in browser context: the service's reply time for
// the list's first request, from the browser's network timing, and the time until its first data
// row is drawn, from the user's navigation to the page inside the running client (or, for a list
// opened in a dialog, from the opening click). The client's start-up is not part of it.
import { afterNextPaint } from "../../e2e/support/page-signals.mjs";
import { STORAGE_KEYS } from "./listPages.mjs";

// A list whose request is not answered, or which draws no row, this long after it was opened counts as failed.
const LIST_LIMIT_MS = 120_000;

/** The promise's value, or a failure naming `what` once `ms` have passed without one. */
function within(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => (timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms / 1000} s`)), ms)));
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

/**
 * Init script: notes the last pointer press and the frame in which the first row matching
 * `rows` is in the page; sets the local storage the case opens with.
 */
function watchFirstRow({ rows, storage }) {
  for (const [key, value] of Object.entries(storage)) {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  }
  const bench = (window.__listBench = { actionAt: 0, drawnAt: undefined });
  addEventListener("pointerdown", () => (bench.actionAt = performance.now()), true);
  const observer = new MutationObserver(() => {
    if (!document.querySelector(rows)) return;
    observer.disconnect();
    // Timed in the callbacks of the frame that paints it.
    requestAnimationFrame(() => (bench.drawnAt = performance.now()));
  });
  observer.observe(document, { childList: true, subtree: true });
}

/**
 * The first request to `path` the page sends from now on, once it has finished: the browser's
 * network timing (`startTime` in epoch ms, the others in ms after it).
 */
function firstRequestTiming(page, path) {
  const reply = new Promise((resolve, reject) => {
    const matches = (request) => new URL(request.url()).pathname === path;
    const onFinished = (request) => {
      if (!matches(request)) return;
      stop();
      resolve(request.timing());
    };
    const onFailed = (request) => {
      if (!matches(request)) return;
      stop();
      reject(new Error(`${path} failed: ${request.failure()?.errorText}`));
    };
    const stop = () => {
      page.off("requestfinished", onFinished);
      page.off("requestfailed", onFailed);
    };
    page.on("requestfinished", onFinished);
    page.on("requestfailed", onFailed);
  });
  // Whoever waits for it sees a failure; a page that fails before anyone waits does not crash the run.
  reply.catch(() => {});
  return reply;
}

/** A data row of the list: one with more than the single cell an empty list or a skeleton has. */
const dataRowOf = (table) => `${table} tbody tr:not([data-testid="skeleton-row"]) > td + td`;
/** The single cell of an empty list. */
const emptyRowOf = (table) => `${table} tbody tr:only-child > td[colspan]:only-child`;

/** Settles as "empty" when the list, drawn after its reply, shows no row; never settles otherwise. */
async function emptyOnceAnswered(page, table) {
  await afterNextPaint(page);
  const rowsDrawn = await page.evaluate(() => window.__listBench.drawnAt !== undefined);
  if (!rowsDrawn && (await page.locator(emptyRowOf(table)).count()) > 0) return "empty";
  return new Promise(() => {});
}

/**
 * Opens the client on its home route in `page` and waits until the signed-in shell is drawn and
 * the home page has settled: the navigation is there, the loader is down, the network is quiet.
 */
async function openSignedInShell(page, baseUrl) {
  await page.goto(`${baseUrl}/`, { waitUntil: "networkidle", timeout: LIST_LIMIT_MS });
  await page.getByTestId("sidebar").waitFor();
  await page.locator('[data-testid="loader-overlay"][data-visible="false"]').waitFor({ state: "attached" });
  await afterNextPaint(page);
}

/**
 * How a user goes to the list page from the running client, once its shell is drawn: its entry
 * of the navigation (`list.menu`, [group, entry]) when it has one, else the client's router.
 * Answers { ready, act } as a dialog's `open` does: `act` is the navigation that is timed.
 */
function navigationTo(list) {
  if (list.menu) {
    const [groupTitle, entryTitle] = list.menu;
    const entryOf = (page) =>
      page
        .getByTestId("sidebar-group")
        .filter({ has: page.getByText(groupTitle, { exact: true }) })
        .getByRole("link", { name: entryTitle, exact: true });
    return {
      ready: async (page) => {
        await page.getByTestId("sidebar").hover();
        await page
          .getByTestId("sidebar-group")
          .filter({ has: page.getByText(groupTitle, { exact: true }) })
          .hover();
        // Only checks that the entry can be clicked, once the unfolding group holds it still.
        await entryOf(page).click({ trial: true });
      },
      act: (page) => entryOf(page).click(),
    };
  }
  return {
    ready: async () => {},
    // What the router's links do: a new history entry, then the event its history listens to.
    act: (page) =>
      page.evaluate((address) => {
        window.__listBench.actionAt = performance.now();
        const state = { usr: null, key: Math.random().toString(36).slice(2, 10), idx: (history.state?.idx ?? 0) + 1 };
        history.pushState(state, "", address);
        dispatchEvent(new PopStateEvent("popstate", { state }));
      }, list.address),
  };
}

/** The path of an address, without a trailing "/". */
const pathOf = (address) => new URL(address, "http://host").pathname.replace(/(.)\/$/, "$1");

/**
 * Times the list page `list` (listPages.mjs) in a new page of `context`: the signed-in client is
 * started on its home route first and the clock starts when the user navigates to the list page
 * (for a list shown in a dialog, with the click that opens it). Answers, in ms: { replyMs,
 * requestedMs (when the list's request was sent), rowsMs (when its first row was drawn),
 * afterReplyMs (from the reply to that row) }; the last two are null when the list came back empty.
 */
export async function timeListPage(context, baseUrl, list) {
  const page = await context.newPage();
  try {
    const storage = Object.fromEntries(STORAGE_KEYS.map((key) => [key, list.storage?.[key] ?? null]));
    await page.addInitScript(watchFirstRow, { rows: dataRowOf(list.table), storage });
    let going = list.open;
    if (list.open) await page.goto(baseUrl + list.address, { waitUntil: "commit" });
    else {
      await openSignedInShell(page, baseUrl);
      going = navigationTo(list);
    }
    await going.ready(page);
    const reply = firstRequestTiming(page, list.request.path);
    await going.act(page);
    const timing = await within(reply, LIST_LIMIT_MS, `the reply to ${list.request.path}`);
    if (pathOf(page.url()) !== pathOf(list.address)) throw new Error(`the navigation led to ${pathOf(page.url())}, not to ${pathOf(list.address)}`);
    const replyMs = timing.responseEnd - timing.requestStart;

    const drawn = page.waitForFunction(() => window.__listBench.drawnAt !== undefined, null, { timeout: LIST_LIMIT_MS });
    // A page closed on an empty list stops the wait for its rows.
    drawn.catch(() => {});
    const outcome = await Promise.race([drawn.then(() => "rows"), emptyOnceAnswered(page, list.table)]);
    const { drawnAt, actionAt, timeOrigin } = await page.evaluate(() => ({ ...window.__listBench, timeOrigin: performance.timeOrigin }));
    // On the page's clock, from the navigation or the opening click.
    const requestedMs = timing.startTime + timing.requestStart - timeOrigin - actionAt;
    const answeredMs = timing.startTime + timing.responseEnd - timeOrigin - actionAt;
    if (outcome === "empty") return { replyMs, requestedMs, rowsMs: null, afterReplyMs: null };
    const rowsMs = drawnAt - actionAt;
    return { replyMs, requestedMs, rowsMs, afterReplyMs: rowsMs - answeredMs };
  } finally {
    await page.close();
  }
}

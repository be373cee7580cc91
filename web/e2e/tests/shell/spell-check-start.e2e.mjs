import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

/**
 * Counts the page's workers and notes when the sign-in form was first painted (a frame
 * after its "Sign In" button entered the document). A worker's script, and the dictionary
 * it loads, can only be requested after the worker is created.
 */
function watchStartPath() {
  const watch = { formDrawnAt: null, workers: [] };
  window.__startPath = watch;
  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      watch.workers.push({ name: args[1]?.name ?? "", afterForm: watch.formDrawnAt !== null });
    }
  };
  const observer = new MutationObserver(() => {
    const button = [...document.querySelectorAll("button")].find((candidate) => candidate.textContent.trim() === "Sign In");
    if (!button) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => (watch.formDrawnAt = performance.now()), 0));
  });
  observer.observe(document, { childList: true, subtree: true });
}

const isSpelling = (url) => /spellCheck\.worker|dictionary-en/.test(url);

async function freshPage() {
  const context = await fx.browser.newContext({ locale: "en-GB" });
  await context.addInitScript(watchStartPath);
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  context.on("request", (request) => requests.push(request.url()));
  const dictionaryLoaded = new Promise((resolve) => {
    const onFinished = (request) => /dictionary-en/.test(request.url()) && resolve();
    page.on("requestfinished", onFinished);
    context.on("requestfinished", onFinished);
  });
  await page.goto(fx.url + "/");
  await page.getByRole("button", { name: "Sign In" }).waitFor();
  return { context, page, requests, dictionaryLoaded };
}

describe("the spell-check worker on the way to the sign-in form", () => {
  it("is created only after the form is drawn, once, and then loads its dictionary", async () => {
    const { context, page, requests, dictionaryLoaded } = await freshPage();
    await page.waitForFunction(() => window.__startPath.workers.length > 0, null, { timeout: 20_000 });
    const watch = await page.evaluate(() => window.__startPath);
    assert.deepEqual(watch.workers, [{ name: "spell-check", afterForm: true }]);
    // Once the worker has its dictionary the warm-up is over: a second worker would be made by now.
    await dictionaryLoaded;
    assert.equal((await page.evaluate(() => window.__startPath.workers.length)), 1, "one worker for the page");
    assert.ok(requests.some(isSpelling), `the worker and its dictionary loaded: ${requests.filter(isSpelling).join(", ")}`);
    await context.close();
  });

  it("still suggests corrections on the first right-click, straight after the form shows", async () => {
    const { context, page } = await freshPage();
    const username = page.getByPlaceholder("username", { exact: true });
    await username.fill("recieve");
    await username.click({ button: "right" });
    const menu = page.locator("[data-app-context-menu]");
    const word = menu.getByRole("menuitem", { name: /recieve.*misspelled/ });
    await word.waitFor({ timeout: 20_000 });
    await word.hover();
    const suggestions = menu.locator('[role="menu"] [role="menuitem"]');
    await suggestions.first().waitFor();
    const offered = await suggestions.allTextContents();
    assert.ok(offered.includes("receive"), `"receive" is among ${offered.join(", ")}`);
    assert.ok(offered.length <= 5);
    const workers = await page.evaluate(() => window.__startPath.workers);
    assert.equal(workers.length, 1, "the right-click and the warm-up share one worker");
    assert.ok(workers[0].afterForm);
    await context.close();
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../support/fixture.mjs";
import { signInAs } from "../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

/**
 * Opens the session socket from inside a page, as the client does, and records its frames
 * and close on `window.__probe`. The page sits on a static file of the origin so that the
 * client's own session gate does not open a socket of its own.
 */
async function openProbe(context) {
  const page = await context.newPage();
  await page.goto(fx.url + "/version.json");
  await page.evaluate(() => {
    const probe = { frames: [], close: null };
    const ws = new WebSocket(`ws://${location.host}/ws?v=1.1.77`);
    ws.onmessage = (event) => probe.frames.push(JSON.parse(event.data));
    ws.onclose = (event) => (probe.close = { code: event.code, reason: event.reason });
    window.__probe = probe;
  });
  return page;
}

const frames = (page) => page.evaluate(() => window.__probe.frames);
const closeOf = async (page) => {
  await page.waitForFunction(() => window.__probe.close !== null);
  return page.evaluate(() => window.__probe.close);
};

describe("the session in a real browser", () => {
  it("carries the API sign-in's cookie to the socket and starts with initMessage", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "sales");
    const page = await openProbe(context);
    await page.waitForFunction(() => window.__probe.frames.length > 0);
    const [init] = await frames(page);
    assert.equal(init.type, "initMessage");
    assert.equal(init.payload.userData.username, "sales");
    assert.equal(init.payload.firm.username, "demo");
    // The token of initMessage authorises the page's requests.
    const reply = await page.evaluate(async (token) => {
      const res = await fetch("/api/v1/records/customer/view", {
        method: "POST",
        headers: { "content-type": "application/json", sessiontoken: token },
        body: JSON.stringify({ type: "index", index: { start: 0, end: 20 }, neededFields: "customerName" }),
      });
      return res.json();
    }, init.payload.currentSession);
    assert.equal(reply.totalCount, 3);
    await context.close();
  });

  it("closes without a session with 4002", async () => {
    const context = await fx.browser.newContext();
    const page = await openProbe(context);
    assert.equal((await closeOf(page)).code, 4002);
    await context.close();
  });

  it("replaces the first window's socket with 1000 \"Replaced by new connection\", and test controls reach it", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "admin");
    const first = await openProbe(context);
    await first.waitForFunction(() => window.__probe.frames.length > 0);
    const second = await openProbe(context);
    await second.waitForFunction(() => window.__probe.frames.length > 0);
    assert.deepEqual(await closeOf(first), { code: 1000, reason: "Replaced by new connection" });

    await fx.control("version-mismatch", { username: "admin" });
    await second.waitForFunction(() => window.__probe.frames.some((frame) => frame.type === "version-mismatch"));
    await fx.control("close-socket", { username: "admin", code: 4001, reason: "" });
    assert.equal((await closeOf(second)).code, 4001);
    await context.close();
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { afterNextPaint } from "../../support/page-signals.mjs";
import { signInAs } from "../../support/sign-in.mjs";
import { waitForApplication } from "./sessionPages.mjs";

const fx = standInAndBrowserPerFile();

describe("one session per browser", () => {
  it("blocks a second tab while the first holds a session, without opening a socket", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "admin");
    const first = await context.newPage();
    await first.goto(fx.url + "/");
    await waitForApplication(first);

    const second = await context.newPage();
    let sockets = 0;
    second.on("websocket", () => (sockets += 1));
    await second.goto(fx.url + "/");
    await second.getByText("Logged in from another location").waitFor();
    // The card is the guard's last word: it is drawn in the same step that drops the guard's
    // fallback timer, and the socket opens only behind the guard, in an effect of that step at the latest.
    await second.getByText("Only one active session is allowed at a Time.").waitFor();
    await afterNextPaint(second);
    assert.equal(sockets, 0);
    assert.equal(await second.getByText("Go To Login").count(), 0);
    assert.equal(await first.locator('[data-session-view="application"]').count(), 1);
    await context.close();
  });

  it("shows the elsewhere card when the service closes the socket with 4001", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "sales");
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await waitForApplication(page);
    await fx.control("close-socket", { firmUsername: "demo", username: "sales", code: 4001, reason: "Logged in from another location" });
    await page.getByText("Logged in from another location").waitFor();
    await page.getByRole("link", { name: "Go To Login" }).waitFor();
    assert.equal(await page.locator('[data-session-view="application"]').count(), 0);
    await context.close();
  });
});

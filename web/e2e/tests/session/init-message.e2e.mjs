import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";
import { waitForApplication } from "./sessionPages.mjs";

const fx = standInAndBrowserPerFile();

describe("the service's initMessage", () => {
  it("signs in when the optional e-mail and address fields are null", async () => {
    await fx.control("init-message", {
      username: "admin",
      patch: { userData: { email: null, address: null }, firm: { email: null, address: null } },
    });
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "admin");
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await waitForApplication(page);
    await fx.control("clear-faults");
    await context.close();
  });

  it("shows a message instead of the loader when its shape is wrong, and reconnects into the session", async () => {
    await fx.control("init-message", { username: "sales", patch: { userData: { username: 42 } } });
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "sales");
    const page = await context.newPage();
    const sockets = [];
    page.on("websocket", (socket) => sockets.push(socket));
    await page.goto(fx.url + "/");

    await page.getByRole("alert").getByText("Could not start your session").waitFor({ timeout: 20_000 });
    await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();
    assert.equal(await page.locator('[data-session-view="application"]').count(), 0);

    // Once the service sends a readable frame, the next reconnect starts the session.
    await fx.control("clear-faults");
    await waitForApplication(page);
    assert.ok(sockets.length >= 2, "the client opened a new socket");
    assert.equal(await page.getByText("Could not start your session").count(), 0);
    await context.close();
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

describe("pushed notifications", () => {
  it("show a toast that opens the linked record, and count as unread on the next load", async () => {
    const context = await fx.browser.newContext({ viewport: { width: 1280, height: 800 } });
    await signInAs(context, fx.url, "sales");
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.locator('[data-session-view="application"]').waitFor({ timeout: 20_000 });

    await fx.control("notify", {
      username: "sales",
      message: "Quotation approved",
      description: "Q-17 is ready to send",
      mode: "in-app",
      link: { kind: "enquiry", id: "64b7f0c2a1b2c3d4e5f60718" },
    });
    const title = page.getByRole("button", { name: "Quotation approved" });
    await title.waitFor();
    assert.ok(await page.getByText("Q-17 is ready to send").isVisible());
    // The toast is still sliding in (and leaves after 4 s): click it without waiting for it to settle.
    await title.dispatchEvent("click");
    await page.waitForURL(/\/enquiry\/view\/64b7f0c2a1b2c3d4e5f60718$/);

    // After a reload the client loads the unread count and the list from the service.
    const count = page.waitForResponse((res) => res.url().endsWith("/api/v1/notifications/unread-count"));
    const list = page.waitForResponse((res) => res.url().endsWith("/api/v1/notifications/list"));
    await page.reload();
    assert.equal((await (await count).json()).data.count, 1);
    const items = (await (await list).json()).data.items;
    assert.deepEqual(items.map((item) => item.message), ["Quotation approved"]);
    await context.close();
  });
});

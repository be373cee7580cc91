import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

async function signedInPage(username) {
  const context = await fx.browser.newContext({ viewport: { width: 1280, height: 800 } });
  await signInAs(context, fx.url, username);
  const page = await context.newPage();
  await page.goto(fx.url + "/");
  await page.getByTestId("sidebar").waitFor({ timeout: 20_000 });
  await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();
  return { context, page };
}

const placeholderOf = (page, title) =>
  page.getByTestId("page-placeholder").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

describe("navigation while a modal is open", () => {
  it("a notification toast clicked over an open modal shows the linked page", async () => {
    const { context, page } = await signedInPage("admin");
    await page.keyboard.press("F1");
    const calculator = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Calculator" }) });
    await calculator.waitFor();

    await fx.control("notify", {
      username: "admin",
      message: "Leave approved",
      description: "Your leave for Friday was approved",
      mode: "in-app",
      link: { kind: "leave", id: "64b7f0c2a1b2c3d4e5f60718" },
    });
    const title = page.getByRole("button", { name: "Leave approved" });
    await title.waitFor();
    // The toast is still sliding in (and leaves after 4 s): click it without waiting for it to settle.
    await title.dispatchEvent("click");

    await page.waitForURL((url) => url.pathname === "/human-resources/attendance");
    await placeholderOf(page, "Attendance").waitFor();
    await calculator.waitFor({ state: "detached" });
    await context.close();
  });

  it("\"Go to Storage\" opens Settings on its Billing tab", async () => {
    await fx.control("init-message", {
      username: "admin",
      patch: { storage: { percent: 0.92, usedBytes: 920, quotaBytes: 1000, warn: true, blockRoutes: false } },
      times: 1,
    });
    const { context, page } = await signedInPage("admin");
    const warning = page.getByRole("dialog").filter({ has: page.getByText("Storage Warning") });
    await warning.getByRole("button", { name: "Go to Storage" }).click();

    const settings = placeholderOf(page, "Settings");
    await settings.waitFor();
    assert.equal(await settings.getAttribute("data-address"), "/settings?tab=Billing");
    await context.close();
  });
});

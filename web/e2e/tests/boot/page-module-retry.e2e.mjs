import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();
const settingsModule = "**/assets/SettingsPage-*.js";

/** A signed-in admin's page whose Settings module fetches fail `failures` times (every time for Infinity). */
async function pageWithFailingSettingsModule(failures) {
  // The test fails module fetches through request routing, which a service worker would bypass.
  const context = await fx.browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 800 } });
  await signInAs(context, fx.url, "admin");
  const page = await context.newPage();
  const fetches = { count: 0 };
  await page.route(settingsModule, (route) => {
    fetches.count += 1;
    return fetches.count <= failures ? route.abort("failed") : route.continue();
  });
  return { context, page, fetches };
}

const settingsPlaceholder = (page) => page.getByTestId("page-placeholder").filter({ has: page.getByRole("heading", { name: "Settings" }) });

describe("a page module that fails to load", () => {
  it("opens on the second try after its first fetch failed", async () => {
    const { context, page, fetches } = await pageWithFailingSettingsModule(1);
    await page.goto(fx.url + "/settings?tab=Billing");
    await settingsPlaceholder(page).waitFor({ timeout: 20_000 });
    assert.equal(fetches.count, 2, "the module was fetched twice");
    assert.equal(await page.getByText("The app has crashed").count(), 0);
    await context.close();
  });

  it("shows the crash screen when both fetches fail, and Restart Now loads the same address again", async () => {
    const { context, page, fetches } = await pageWithFailingSettingsModule(Infinity);
    await page.goto(fx.url + "/settings?tab=Billing");
    const dialog = page.getByRole("alertdialog");
    await dialog.getByText("The app has crashed").waitFor({ timeout: 20_000 });
    assert.equal(fetches.count, 2, "one retry before the crash screen");

    await page.unroute(settingsModule);
    const reloaded = page.waitForEvent("load");
    await dialog.getByRole("button", { name: "Restart Now" }).click();
    await reloaded;
    const url = new URL(page.url());
    assert.equal(url.pathname + url.search, "/settings?tab=Billing");
    await settingsPlaceholder(page).waitFor({ timeout: 20_000 });
    await context.close();
  });
});

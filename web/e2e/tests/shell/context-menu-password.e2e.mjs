import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

describe("the context menu on a password field", () => {
  it("offers no word and no Copy or Cut, and leaves the clipboard as it was", async () => {
    const context = await fx.browser.newContext({ locale: "en-US" });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: fx.url });
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.evaluate(() => navigator.clipboard.writeText("on the clipboard before"));

    const password = page.getByPlaceholder("••••••••");
    await password.fill("Secret2026");
    await password.selectText();
    await password.click({ button: "right" });

    const menu = page.locator("[data-app-context-menu]");
    await menu.getByRole("menuitem", { name: /^Paste/ }).waitFor();
    const offered = (await menu.getByRole("menuitem").allTextContents()).map((text) => text.replace(/⌘.$/, ""));
    assert.deepEqual(offered, ["Paste", "Select All", "Back", "Forward", "Reload"]);
    assert.equal(await menu.getByText("Secret2026").count(), 0, "the password is not shown as a word");

    await menu.getByRole("menuitem", { name: /^Select All/ }).click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "on the clipboard before");
    assert.equal(await password.inputValue(), "Secret2026");
    await context.close();
  });
});

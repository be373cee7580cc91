import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

describe("the application's context menu", () => {
  it("offers spelling suggestions for a misspelled word and replaces it through the field's change handler", async () => {
    const context = await fx.browser.newContext({ locale: "en-US" });
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.getByPlaceholder("your-company").fill("demo");
    await page.getByPlaceholder("••••••••").fill("not-the-password");
    const username = page.getByPlaceholder("username", { exact: true });
    await username.fill("recieve");
    await username.click();
    await username.click({ button: "right" });

    const menu = page.locator("[data-app-context-menu]");
    const word = menu.getByRole("menuitem", { name: /recieve.*misspelled/ });
    await word.waitFor({ timeout: 20_000 });
    assert.ok(await menu.getByRole("menuitem", { name: /^Paste/ }).isVisible(), "the clipboard items are offered");
    await word.hover();
    const suggestions = menu.locator('[role="menu"] [role="menuitem"]');
    await suggestions.first().waitFor();
    const offered = await suggestions.allTextContents();
    assert.ok(offered.length >= 1 && offered.length <= 5, `at most five suggestions, got ${offered.join(", ")}`);
    assert.ok(offered.includes("receive"), `"receive" is among ${offered.join(", ")}`);

    await menu.getByRole("menuitem", { name: "receive", exact: true }).click();
    await page.waitForFunction(() => !document.querySelector("[data-app-context-menu]"));
    assert.equal(await username.inputValue(), "receive");

    // The form's own state took the new value: the sign-in request carries it.
    const request = page.waitForRequest((req) => req.url().endsWith("/api/auth/login"));
    await page.getByRole("button", { name: "Sign In" }).click();
    assert.equal(JSON.parse((await request).postData() ?? "{}").username, "receive");
    await context.close();
  });

  it("offers only navigation on plain text", async () => {
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.getByText("Sign in to your account").click({ button: "right" });
    const menu = page.locator("[data-app-context-menu]");
    await menu.waitFor();
    assert.deepEqual(await menu.getByRole("menuitem").allTextContents(), ["Back⌘[", "Forward⌘]", "Reload⌘R"]);
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector("[data-app-context-menu]"));
    await context.close();
  });

  it("is drawn inside an open modal and stays clickable there", async () => {
    const context = await fx.browser.newContext({ viewport: { width: 1280, height: 800 } });
    await signInAs(context, fx.url, "admin");
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.getByTestId("sidebar").waitFor();
    await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();
    await page.keyboard.press("F1");
    const calculator = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Calculator" }) });
    await calculator.getByRole("tab", { name: "Discount" }).click();
    const field = calculator.getByRole("textbox").first();
    await field.fill("1250");
    await field.click({ button: "right" });

    const menu = calculator.locator("[data-app-context-menu]");
    await menu.waitFor();
    await menu.getByRole("menuitem", { name: /^Select All/ }).click();
    assert.deepEqual(
      await field.evaluate((input) => [input.selectionStart, input.selectionEnd]),
      [0, 4],
      "Select All selected the whole field",
    );
    assert.equal(await page.getByRole("dialog").count(), 1, "the modal stayed open");
    await context.close();
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { seedUser } from "../../support/sign-in.mjs";
import { recordSessionTokens, signInOnScreen, waitForApplication } from "./sessionPages.mjs";

const fx = standInAndBrowserPerFile();

describe("sign-in screen", () => {
  it("signs the demo administrator in, and keeps the session token out of every storage", async () => {
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    const tokens = recordSessionTokens(page);
    await page.goto(fx.url + "/");
    await signInOnScreen(page, seedUser("admin"));
    await waitForApplication(page);
    assert.equal(tokens.length, 1);
    const token = tokens[0];
    const stored = await page.evaluate(() => {
      const dump = (storage) => Object.keys(storage).map((key) => key + "=" + storage.getItem(key));
      return [...dump(localStorage), ...dump(sessionStorage), document.cookie].join("\n");
    });
    assert.ok(token.length > 0);
    assert.ok(!stored.includes(token), "the session token must not be readable from storage or cookies");
    await context.close();
  });

  it("shows the service's refusal and keeps what was typed", async () => {
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await signInOnScreen(page, { firmUsername: "demo", username: "sales", password: "wrong-password" });
    await page.getByText("Login failed: Invalid Company ID, username or password").waitFor();
    assert.equal(await page.getByPlaceholder("your-company").inputValue(), "demo");
    assert.equal(await page.getByPlaceholder("username", { exact: true }).inputValue(), "sales");
    assert.equal(await page.getByPlaceholder("••••••••").inputValue(), "wrong-password");
    await context.close();
  });

  it("resets a forgotten password with the mailed code, then signs in with the new one", async () => {
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    await page.goto(fx.url + "/");
    await page.getByRole("button", { name: "Forgot password?" }).click();
    await page.getByText("Reset your password").waitFor();
    await page.getByPlaceholder("your-company").fill("demo");
    await page.getByPlaceholder("username", { exact: true }).fill("sales");
    await page.getByRole("button", { name: "Send code" }).click();
    await page.getByText("Enter verification code").waitFor();
    assert.ok(await page.getByText(/Resend code in \d+s/).isVisible());

    const { code } = await fx.control("recovery-code", { firmUsername: "demo", username: "sales" });
    await page.getByLabel("Digit 1").click();
    await page.keyboard.type(code);
    await page.getByText("Set a new password").waitFor();
    await page.getByPlaceholder("8–16 characters").fill("NewPass@2026");
    await page.getByPlaceholder("Re-enter password").fill("NewPass@2026");
    await page.getByRole("button", { name: "Update password" }).click();
    await page.getByText("Password updated. Please sign in.").waitFor();
    await page.getByText("Sign in to your account").waitFor();

    await signInOnScreen(page, { firmUsername: "demo", username: "sales", password: "NewPass@2026" });
    await waitForApplication(page);
    await context.close();
    await fx.control("reset");
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

/** Opens the host page with a stored theme while its stylesheet is held back. */
async function rootClassBeforeStylesheet(storedTheme) {
  const context = await fx.browser.newContext();
  await context.addInitScript((theme) => {
    if (theme === null) localStorage.removeItem("heroui-theme");
    else localStorage.setItem("heroui-theme", theme);
  }, storedTheme);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  let releaseStylesheet;
  const held = new Promise((resolve) => (releaseStylesheet = resolve));
  let stylesheetRequested;
  const requested = new Promise((resolve) => (stylesheetRequested = resolve));
  await page.route("**/assets/*.css", async (route) => {
    stylesheetRequested();
    await held;
    await route.continue();
  });
  const loading = page.goto(fx.url + "/", { waitUntil: "commit" });
  await requested;
  const seen = await page.evaluate(() => ({
    classes: [...document.documentElement.classList],
    stylesheetsApplied: [...document.styleSheets].filter((sheet) => sheet.href?.endsWith(".css")).length,
  }));
  releaseStylesheet();
  await loading;
  await page.waitForLoadState("load");
  await context.close();
  return { ...seen, errors };
}

describe("the host page", () => {
  it("puts the class dark on the root element before the stylesheet applies", async () => {
    const seen = await rootClassBeforeStylesheet("dark");
    assert.equal(seen.stylesheetsApplied, 0);
    assert.deepEqual(seen.classes, ["dark"]);
    assert.deepEqual(seen.errors, []);
  });

  for (const theme of ["light", "system", null]) {
    it(`adds no class for the stored theme ${theme}`, async () => {
      const seen = await rootClassBeforeStylesheet(theme);
      assert.deepEqual(seen.classes, []);
      assert.deepEqual(seen.errors, []);
    });
  }
});

describe("the address dispatcher", () => {
  it("sends /quotation-fill?token=abc to the supplier redirect, leaving no history entry for it", async () => {
    const page = await fx.browser.newPage();
    // A real document first: a fresh tab's blank page is an entry the browser may replace.
    const before = fx.url + "/version.json";
    await page.goto(before);
    await page.goto(fx.url + "/quotation-fill?token=abc");
    await page.waitForURL((url) => url.pathname === "/supplier/redirect");
    assert.equal(new URL(page.url()).search, "?token=abc");
    await page.getByRole("heading", { name: "Supplier Portal" }).waitFor();
    await page.goBack();
    await page.waitForURL(before);
    await page.close();
  });

  it("opens the staff application for the restore path with no segment", async () => {
    const page = await fx.browser.newPage();
    await page.goto(fx.url + "/restore/");
    await page.getByText("Sign in to your account").waitFor();
    assert.equal(await page.getByRole("heading", { name: "Restore Firm Backup" }).count(), 0);
    await page.close();
  });
});

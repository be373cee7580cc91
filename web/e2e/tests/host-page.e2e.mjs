import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

describe("the served host page", () => {
  it("renders the web client into #root", async () => {
    const page = await fx.browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(fx.url + "/");
    // The client's own sign-in form, not the host page's static #root.
    await page.getByLabel("Company ID").waitFor();
    assert.match(await page.title(), /Vornhal/);
    assert.ok((await page.locator("#root").innerText()).trim().length > 0, "the app rendered some text");
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("answers any route of the client with the host page, and /version.json with the build version", async () => {
    const page = await fx.browser.newPage();
    const response = await page.goto(fx.url + "/procurement/purchase-orders");
    assert.equal(response.status(), 200);
    await page.getByLabel("Company ID").waitFor();
    const version = await page.evaluate(async () => (await fetch("/version.json", { cache: "no-store" })).json());
    assert.equal(version.version, "0.0.106");
    await page.close();
  });
});

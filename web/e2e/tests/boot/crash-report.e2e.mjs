import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Stands in for a page whose rendering fails: the test serves it in place of the
// Settings page's own module, so the production build needs no hook for it.
const brokenPageModule = `export default function BrokenSettingsPage() {
  throw new Error("Settings failed to render");
}`;

describe("the crash screen", () => {
  it("replaces the client after a render error and sends one crash report", async () => {
    // The test swaps a page module through request routing, which a service worker would bypass.
    const context = await fx.browser.newContext({ serviceWorkers: "block" });
    await signInAs(context, fx.url, "admin");
    const page = await context.newPage();
    await page.route("**/assets/SettingsPage-*.js", (route) =>
      route.fulfill({ status: 200, contentType: "text/javascript", body: brokenPageModule }),
    );
    const isCrashReport = (request) => new URL(request.url()).pathname === "/api/v1/client-crash/report";
    const reports = [];
    page.on("request", (request) => isCrashReport(request) && reports.push(request));
    const answered = page.waitForResponse((response) => isCrashReport(response.request()));

    await page.goto(fx.url + "/settings?draft=1");
    const dialog = page.getByRole("alertdialog");
    await dialog.getByText("The app has crashed").waitFor();
    await dialog.getByText("Settings failed to render").waitFor();
    // The report goes out as the crash screen replaces the client; once it is answered, a second
    // report of the same crash would have been sent alongside it.
    const report = await answered;

    assert.equal(reports.length, 1);
    assert.equal(report.status(), 200);
    assert.equal((await report.json()).success, true);
    const sent = report.request().postDataJSON();
    assert.equal(sent.message, "Settings failed to render");
    assert.equal(sent.route, "/settings");
    assert.equal(sent.appType, "web");
    assert.equal(sent.appVersion, "1.1.77");

    // The restart loads the address the user was on again.
    const reloaded = page.waitForEvent("load");
    await dialog.getByRole("button", { name: "Restart Now" }).click();
    await reloaded;
    assert.equal(new URL(page.url()).pathname + new URL(page.url()).search, "/settings?draft=1");
    await context.close();
  });

  it("refuses crash reports that break the field limits or shape", async () => {
    const valid = {
      message: "boom",
      stack: "",
      componentStack: "",
      route: "/",
      appType: "web",
      appVersion: "1.1.77",
      userAgent: "test",
    };
    const post = (body) =>
      fetch(`${fx.url}/api/v1/client-crash/report`, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify(body),
      });
    assert.equal((await post(valid)).status, 200);
    for (const bad of [
      { ...valid, stack: "s".repeat(8_001) },
      { ...valid, appType: "server" },
      { ...valid, extra: "field" },
      { ...valid, message: undefined },
      [],
    ]) {
      const res = await post(bad);
      assert.equal(res.status, 400);
      assert.equal((await res.json()).code, "INVALID_REQUEST");
    }
  });
});

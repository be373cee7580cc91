import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { gzipSync } from "node:zlib";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";

const fx = standInAndBrowserPerFile();

describe("the firm-backup restore page", () => {
  it("uploads an archive with visible progress and reports the restore", async () => {
    const { token } = await fx.control("restore-token", { firmUsername: "demo" });
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    // Slow the upload down so its progress can be seen.
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: 0,
      downloadThroughput: -1,
      uploadThroughput: 1024 * 1024,
    });
    await page.goto(`${fx.url}/restore/${encodeURIComponent(token)}`);
    await page.getByText("Demo Traders Pvt Ltd").waitFor();
    assert.ok(await page.getByText("@demo").isVisible());

    const archive = gzipSync(randomBytes(3 * 1024 * 1024), { level: 0 });
    await page.getByLabel("Backup archive").setInputFiles({ name: "demo-backup.tar.gz", mimeType: "application/gzip", buffer: archive });
    await page.getByText(/demo-backup\.tar\.gz · 3\.0 MB/).waitFor();
    await page.getByRole("button", { name: "Upload and restore" }).click();

    const label = page.getByTestId("restore-progress-label");
    await label.waitFor();
    await page.waitForFunction(() => {
      const bar = document.querySelector('[role="progressbar"]');
      return bar && Number(bar.getAttribute("aria-valuenow")) > 0;
    });
    assert.match(await label.textContent(), /^Uploading… [\d.]+ (KB|MB) \/ 3\.0 MB$/);
    await page.getByText("Restore complete. You can now sign in with your account credentials.").waitFor({ timeout: 30_000 });
    assert.equal(await page.getByRole("link", { name: "Go to sign-in" }).getAttribute("href"), "/");
    await context.close();
  });

  it("explains a link that was already used, without upload controls", async () => {
    const { token } = await fx.control("restore-token", { firmUsername: "demo" });
    await fetch(`${fx.url}/api/firm-backup/restore?token=${encodeURIComponent(token)}`, {
      method: "POST",
      body: (() => {
        const form = new FormData();
        form.append("archive", new Blob([gzipSync(Buffer.from("backup"))]), "b.tar.gz");
        return form;
      })(),
    });
    const context = await fx.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${fx.url}/restore/${encodeURIComponent(token)}`);
    await page.getByText("This link has expired or has already been used. Ask your admin to send a new one.").waitFor();
    assert.equal(await page.getByLabel("Backup archive").count(), 0);
    await context.close();
  });
});

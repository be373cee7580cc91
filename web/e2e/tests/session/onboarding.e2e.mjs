import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { seedUser, signInAs } from "../../support/sign-in.mjs";
import { waitForApplication } from "./sessionPages.mjs";

const fx = standInAndBrowserPerFile();

const pdf = (name) => ({
  name,
  mimeType: "application/pdf",
  buffer: Buffer.from("%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n"),
});

describe("first-login onboarding", () => {
  it("takes a new user through their details and a new password into the application", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "newhire");
    const page = await context.newPage();
    // Nothing the client asks for during onboarding may be refused as "first login pending".
    const refused = [];
    const asked = [];
    page.on("response", (response) => {
      const path = new URL(response.url()).pathname;
      asked.push(path);
      if (response.status() === 403) refused.push(path);
    });
    await page.goto(fx.url + "/");
    await page.getByText("Your Details").waitFor({ timeout: 20_000 });

    await page.getByLabel("Address Line 1 (House/Flat) *").fill("7 Lake View");
    await page.getByLabel("City *").fill("Pune");
    await page.getByLabel("Aadhar Number *").fill("1234 5678 9012");
    await page.getByLabel("PAN Number *").fill("abcde1234f");
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByText("Aadhar document (image or PDF) is required").waitFor();

    await page.getByLabel("Aadhar Document *").setInputFiles(pdf("aadhar.pdf"));
    await page.getByLabel("PAN Document *").setInputFiles(pdf("pan.pdf"));
    await page.getByRole("button", { name: "Continue" }).click();

    await page.getByText("Create Your Password").waitFor();
    const { password } = seedUser("newhire");
    await page.getByLabel("Current Password (Temp) *").fill(password);
    await page.getByLabel("New Password *").fill("Settled@2026");
    await page.getByLabel("Confirm Password *").fill("Settled@2026");
    const hydrated = page.waitForResponse((res) => res.url().endsWith("/api/v1/notifications/unread-count"));
    assert.equal(asked.includes("/api/v1/notifications/unread-count"), false, "no hydration before onboarding is done");
    await page.getByRole("button", { name: "Set Password & Continue" }).click();
    await waitForApplication(page);
    assert.equal((await hydrated).status(), 200, "the notifications load once onboarding is done");
    assert.deepEqual(refused, []);
    await context.close();
  });
});

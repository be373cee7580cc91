import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// The seed's enquiry filed in "High Priority", with quotation number 2026-10234-R01.
const FILED_ENQUIRY = "65a1c0de0000000000000e07";

/** The rows of the bank's table as their texts, once the list has settled. */
async function listedRows(page) {
  await page.getByText("Loading data...").waitFor({ state: "hidden" }).catch(() => {});
  const rows = page.locator('[data-table-id="enquiry-table"] tbody tr');
  await rows.first().waitFor();
  return rows.allInnerTexts();
}

async function openMenuEntry(page, submenu, entry) {
  await page.getByRole("button", { name: "Enquiry Bank menu" }).click();
  await page.getByRole("button", { name: new RegExp(`^${submenu}`) }).click();
  await page.getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
}

describe("the enquiry bank as the administrator", () => {
  it("filters by status and folder, and the copied address lists the same in a new tab", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry");
    try {
      await page.getByRole("heading", { name: "Enquiry Bank" }).waitFor();
      assert.ok((await listedRows(page)).length >= 7);

      await page.getByRole("combobox", { name: /^Status/ }).selectOption("submitted");
      await page.waitForURL((url) => url.searchParams.get("q") === "eyJzdGF0dXMiOiJzdWJtaXR0ZWQifQ==");
      await page.waitForFunction(() => document.querySelectorAll('[data-table-id="enquiry-table"] tbody tr').length === 3);

      await openMenuEntry(page, "Search", "Advanced Search");
      await page.getByRole("heading", { name: "Advanced Filters" }).waitFor();
      await page.getByText("1 active").waitFor();
      await page.getByRole("button", { name: "High Priority" }).click();
      await page.getByText("2 active").waitFor();
      await page.getByRole("button", { name: "Apply filters" }).click();
      await page.waitForURL((url) => (url.searchParams.get("q") ?? "").length > 40);
      await page.waitForFunction(() => document.querySelectorAll('[data-table-id="enquiry-table"] tbody tr').length === 1);
      const filtered = await listedRows(page);
      assert.match(filtered[0], /Aarav Engineering Works/);
      assert.match(filtered[0], /ENQ-2026-0/);

      // One tab holds the session at a time: the link is opened in a new tab once the first is closed.
      const copied = page.url();
      await page.close();
      const tab = await context.newPage();
      tab.on("pageerror", (error) => errors.push(error.message));
      await tab.goto(copied);
      await tab.getByRole("heading", { name: "Enquiry Bank" }).waitFor();
      await tab.waitForFunction(() => document.querySelectorAll('[data-table-id="enquiry-table"] tbody tr').length === 1);
      assert.deepEqual(await listedRows(tab), filtered);
      assert.equal(tab.url(), copied);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("finds an enquiry by its quotation number typed without dashes", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry");
    try {
      await page.getByRole("heading", { name: "Enquiry Bank" }).waitFor();
      await openMenuEntry(page, "Search", "Search Quotation Number");
      const field = page.getByRole("textbox", { name: "Quotation Number" });
      await field.fill("202610234R01");
      await field.press("Enter");
      await page.waitForURL((url) => url.pathname === `/enquiry/view/${FILED_ENQUIRY}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

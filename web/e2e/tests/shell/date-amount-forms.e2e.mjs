import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { dayInput, shownDay, typeDay } from "../../support/day-input.mjs";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Forms the firm never writes: a four-digit year after slashes (the browser's own date, 12/18/2026),
// thousands grouped the western way (161,375), and a rupee amount of two decimals without grouping (2342.50 or ₹ 2342.50).
const foreignForms = [
  ["a slashed date with a four-digit year", /\b\d{1,2}\/\d{1,2}\/\d{4}\b/],
  ["western digit grouping", /\d{3},\d{3}(?!\d)/],
  ["an ungrouped amount", /(^|[^\d,.])\d{4,}\.\d{2}\b/],
];

const pages = [
  ["the enquiry bank", "/enquiry", (page) => page.getByRole("row").filter({ has: page.getByRole("link", { name: "View" }) }).first()],
  ["the sales orders", "/enquiry/orders", (page) => page.getByRole("row").nth(1)],
  ["the purchase orders", "/procurement/purchase-orders", (page) => page.getByRole("heading", { name: "Purchase Orders" })],
  ["the procurement enquiries", "/procurement/enquiries", (page) => page.getByRole("row").filter({ has: page.getByRole("button", { name: "View" }) }).first()],
  ["the delivery history", "/inventory/delivery-recipt?tab=approvals", (page) => page.getByRole("row").nth(1)],
];

describe("dates and amounts on the lists", () => {
  it("writes every date day first and every amount with Indian grouping", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/");
    try {
      for (const [name, address, ready] of pages) {
        await page.goto(fx.url + address);
        await ready(page).waitFor();
        await page.getByTestId("loader-overlay").and(page.locator('[data-visible="false"]')).waitFor({ state: "attached" });
        const text = await page.locator("main, [data-testid='app-layout']").first().innerText();
        for (const [form, pattern] of foreignForms) assert.doesNotMatch(text, pattern, `${name} shows ${form}: ${text.match(pattern)?.[0]}`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe("a date field", () => {
  it("reads and takes a day day first in a browser that writes month first", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry/add");
    try {
      // The test browser's own language is American English: a native date input shows 12/18/2026.
      assert.equal(await page.evaluate(() => new Intl.DateTimeFormat().resolvedOptions().locale), "en-US");
      const field = dayInput(page, "Date of Enquiry");
      const today = new Intl.DateTimeFormat("en-GB", { timeZone: "Asia/Kolkata", day: "2-digit", month: "2-digit", year: "numeric" }).format(new Date());
      await field.getByRole("spinbutton", { name: /^day/ }).waitFor();
      assert.equal(await shownDay(field), today);
      await typeDay(field, "05/03/2026");
      assert.equal(await shownDay(field), "05/03/2026");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseOrderMenuEntry } from "../sales/orderMenu.mjs";

const fx = standInAndBrowserPerFile();

// Seed: order 0915 of Coastal Agro Industries, with a line still to deliver.
const ORDER = "65a1c0de0000000000006a01";

describe("Escape in the delivery form", () => {
  it("closes an open drop-down only, and asks before closing a form with entered data", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", `/enquiry/orders/${ORDER}`);
    try {
      await chooseOrderMenuEntry(page, "Upload Delivery", "Delivery");
      const form = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Upload Delivery" }) });
      await form.getByRole("textbox", { name: "Invoice Number *" }).fill("INV-2026-0042");

      await form.getByRole("button", { name: "Product of row 1" }).click();
      const products = form.getByRole("listbox", { name: "Product of row 1" });
      await products.waitFor();
      await page.keyboard.press("Escape");
      await products.waitFor({ state: "detached" });
      assert.equal(await form.getByRole("textbox", { name: "Invoice Number *" }).inputValue(), "INV-2026-0042");

      await page.keyboard.press("Escape");
      const ask = page.getByRole("dialog").filter({ hasText: "Discard changes?" });
      await ask.getByRole("button", { name: "Keep editing" }).click();
      await ask.waitFor({ state: "detached" });
      assert.equal(await form.getByRole("textbox", { name: "Invoice Number *" }).inputValue(), "INV-2026-0042");

      await page.keyboard.press("Escape");
      await ask.getByRole("button", { name: "Discard" }).click();
      await form.waitFor({ state: "detached" });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

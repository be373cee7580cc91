import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// The seed's pending enquiry of Aarav: one line of MSP-25NB-HEAVY at ₹450, ordered before at ₹440.
const PENDING_ENQUIRY = "65a1c0de0000000000000e01";

describe("pricing analytics of an enquiry line", () => {
  it("applies the customer's last order rate and shows another customer's order", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", `/enquiry/edit/${PENDING_ENQUIRY}`);
    try {
      const card = page.getByRole("article", { name: "Product 1", exact: true });
      const price = card.getByLabel("Unit Price");
      await page.waitForFunction(() => document.querySelector('article[aria-label="Product 1"] input[aria-label="Unit Price"]')?.value === "450");

      await card.getByRole("button", { name: "Pricing analytics" }).click();
      const dialog = page.getByRole("dialog").filter({ hasText: "Product Pricing Analytics" });
      await dialog.getByText("MS Pipes · MSP-25NB-HEAVY · for Aarav Engineering Works").waitFor();

      await dialog.getByRole("tab", { name: "Won (This)" }).click();
      const orders = dialog.getByRole("region", { name: "Orders Arrived from Customer" });
      await orders.getByText("AEW/PO/2026/118").waitFor();
      await orders.getByRole("button", { name: "Apply Rate", exact: true }).click();
      await dialog.waitFor({ state: "detached" });
      assert.equal(await price.inputValue(), "440");

      await card.getByRole("button", { name: "Pricing analytics" }).click();
      await dialog.getByRole("tab", { name: "Won (Others)" }).click();
      const others = dialog.getByRole("region", { name: "All Orders Date-wise" });
      await others.getByText("Coastal Agro Industries").waitFor();
      await others.getByRole("button", { name: "Open Order" }).click();
      const order = page.getByRole("dialog").filter({ hasText: "Enquiry ref: 0915" });
      await order.getByRole("heading", { name: "Coastal Agro Industries" }).waitFor();
      await order.getByText("Pending Delivery").waitFor();
      await order.getByText("25/40").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

const loaderDown = (page) => page.getByTestId("loader-overlay").and(page.locator('[data-visible="false"]')).waitFor({ state: "attached" });

describe("pages the user may not open", () => {
  it("refuses the sales user the delivery desk and a purchase order in the page, with the way back", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "sales", "/inventory/delivery-recipt");
    try {
      await page.getByTestId("page-unavailable").getByText("You do not have permission to open this page.").waitFor();
      await loaderDown(page);

      await page.goto(`${fx.url}/procurement/purchase-orders/view/65a1c0de0000000000000fff`);
      const refusal = page.getByTestId("page-unavailable");
      await refusal.getByRole("heading", { name: "Purchase Order Details" }).waitFor();
      assert.match(await refusal.textContent(), /permission/i);
      await loaderDown(page);
      await refusal.getByRole("button", { name: "Go back" }).click();
      await page.waitForURL((url) => url.pathname === "/inventory/delivery-recipt");
      // The refused request itself is the only error the page met.
      assert.ok(errors.every((error) => /403/.test(error)), errors.join("\n"));
    } finally {
      await context.close();
    }
  });
});

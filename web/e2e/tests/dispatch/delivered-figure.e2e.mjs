import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: Aarav Engineering Works' one order, 80 m of MSP-25NB-HEAVY of Tata Steel, stored as all
// delivered before delivery entries were kept.
const ORDER = "65a1c0de0000000000007a01";
const LINE = "65a1c0de0000000000007a11";
const CUSTOMER = "Aarav Engineering Works";
const place = { fromGodownId: "65a1c0de00000000000000d1", fromRoomId: "65a1c0de00000000000000d3", fromRackId: "65a1c0de00000000000000d5" };

/** The text of one column of the customer's row in a table, found by its heading. */
async function cellOf(page, tableId, label) {
  const row = page.locator(`[data-table-id="${tableId}"] tbody tr`).filter({ hasText: CUSTOMER });
  await row.waitFor();
  const headers = await page.locator(`[data-table-id="${tableId}"] thead th`).allTextContents();
  return (await row.locator("td").nth(headers.findIndex((text) => text.trim() === label)).innerText()).trim();
}

const orderLine = (page) => page.getByRole("region", { name: "Products" }).locator("tbody tr", { hasText: "MSP-25NB-HEAVY" });

describe("one delivered figure", () => {
  it("as admin: the order page, the orders list and the desk agree on a stored figure, and after a return of 1", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "admin", `/enquiry/orders/${ORDER}`);
    try {
      await orderLine(page).getByText("80/80", { exact: true }).waitFor();
      await page.goto(`${fx.url}/enquiry/orders`);
      assert.equal(await cellOf(page, "orders-table", "Delivered"), "80");
      assert.equal(await cellOf(page, "orders-table", "Status"), "Delivered");

      // One unit comes back, into the rack it left from, and is approved.
      assert.equal((await requests.post("firms/misc-settings/update", { deliveryReceiptAttachmentRequired: false })).status, 200);
      const returned = await requests.post("inventory/delivery/generate-return", {
        orderId: ORDER,
        deliveryDate: Date.now(),
        products: [{ productId: LINE, quantity: 1, ...place, makeId: "65a1c0de0000000000000007" }],
      });
      assert.equal(returned.status, 200, JSON.stringify(returned.json));
      assert.equal((await requests.post("inventory/delivery/approve-return", { deliveryId: returned.json.data._id })).status, 200);

      await page.goto(`${fx.url}/enquiry/orders/${ORDER}`);
      await orderLine(page).getByText("79/80", { exact: true }).waitFor();
      await page.getByText("Pending Delivery").first().waitFor();
      await page.goto(`${fx.url}/enquiry/orders`);
      await page.locator('[data-table-id="orders-table"] tbody tr', { hasText: CUSTOMER }).getByText("Pending").waitFor();
      assert.equal(await cellOf(page, "orders-table", "Delivered"), "79");
      await page.goto(`${fx.url}/inventory/delivery-recipt?tab=pending`);
      assert.equal(await cellOf(page, "delivery-pending-table", "Dlvd"), "79");
      assert.equal(await cellOf(page, "delivery-pending-table", "Pend"), "1");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

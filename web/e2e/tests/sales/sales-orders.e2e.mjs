import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: the poArrived enquiry of Aarav Engineering Works carries the customer PO "AEW/PO/2026/311";
// Aarav already has one older order, and the soft-deleted seed order belongs to Bharat Infra Projects.
const PO_ARRIVED_ENQUIRY = "65a1c0de0000000000000e05";
const AARAV = "65a1c0de000000000000000e";
const SOFT_DELETED_ORDER = "65a1c0de0000000000007b04";
// A live seed order of Bharat Infra Projects.
const SEED_ORDER = "65a1c0de0000000000007b01";

const openAs = (username, path) => openSignedInPage(fx, username, path);

const ordersTable = (page) => page.locator("table").first();

async function openOrdersMenu(page) {
  await page.getByRole("button", { name: "Orders menu" }).click();
  await page.getByRole("dialog", { name: "Orders menu" }).getByText("Advanced Filters").waitFor();
}

describe("sales orders", () => {
  it("as admin: a converted enquiry is listed, filtered by its customer, read and deleted on its page, and restored", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openAs("admin", `/enquiry/view/${PO_ARRIVED_ENQUIRY}`);
    try {
      await page.getByRole("button", { name: "Enquiry actions" }).click();
      await page.getByRole("menu", { name: "Enquiry actions" }).getByRole("menuitem", { name: /^Actions/ }).click();
      await page.getByRole("menu").nth(1).getByRole("menuitem", { name: /^Convert to Sales Order/ }).click();
      await page.getByRole("button", { name: "Convert Enquiry to Sales Order" }).click();
      await page.waitForURL(/\/enquiry\/orders$/);
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      await page.getByText("Track and manage customer orders").waitFor();

      await page.getByRole("button", { name: /^Customer/ }).first().click();
      await page.getByRole("option", { name: "Aarav Engineering Works", exact: true }).click();
      const aaravRows = ordersTable(page).locator("tbody tr", { hasText: "Aarav Engineering Works" });
      await page.waitForFunction(() => !document.body.innerText.includes("Bharat Infra Projects"));
      assert.equal(await aaravRows.count(), 2);

      const listed = await requests.post("orders/view", { index: { start: 0, end: 20 }, filters: { customerId: AARAV } });
      const order = listed.json.data.find((row) => row.po.poNumber === "AEW/PO/2026/311");
      assert.ok(order, "the converted order is listed");

      // Its page: nothing delivered yet, so its whole value is pending; then it is deleted from there.
      await page.goto(`${fx.url}/enquiry/orders/${order._id}`);
      const value = page.getByRole("region", { name: "Order Value" });
      await value.getByText("Delivered").waitFor();
      const delivered = (await value.locator("dt:text-is('Delivered') + dd").textContent()) ?? "";
      assert.match(delivered.replace(/\s/g, " "), /^₹0(\.00)? \(\+₹0(\.00)? tax\)$/);
      const pending = (await value.locator("dt:text-is('Pending') + dd").textContent()) ?? "";
      assert.doesNotMatch(pending, /^₹0(\.00)? /, "a fresh order's value is all pending");
      await page.getByRole("button", { name: "Order actions" }).click();
      await page.getByRole("menuitem", { name: /^Delete Order/ }).click();
      await page.getByText("Delete this order? It can be restored later if needed.").waitFor();
      await page.getByRole("button", { name: "Delete", exact: true }).click();
      await page.waitForURL(/\/enquiry\/orders$/);
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();

      await openOrdersMenu(page);
      await page.getByText("View Deleted Orders").click();
      const deleted = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Deleted Orders" }) });
      await deleted.getByText("2 deleted orders").waitFor();
      await deleted.locator("tbody tr", { hasText: "Aarav Engineering Works" }).getByRole("button", { name: "View" }).click();
      const one = page.getByRole("dialog").filter({ has: page.getByText("Deletion Info") });
      await one.getByText("Enquiry ref:", { exact: false }).waitFor();
      await one.getByRole("button", { name: "Deleted order menu" }).click();
      await page.getByRole("menuitem", { name: /^Restore Order/ }).click();
      await page.getByRole("button", { name: "Restore", exact: true }).click();
      await page.getByText("Order restored").first().waitFor();
      await deleted.getByText("1 deleted order", { exact: true }).waitFor();
      await deleted.getByRole("button", { name: "Close", exact: true }).click();
      await deleted.waitFor({ state: "detached" });
      await page.waitForFunction(() => document.querySelectorAll("tbody tr").length >= 2);
      assert.equal(await aaravRows.count(), 2);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: Orders is in the navigation, but neither deleted orders nor deleting, and the service refuses both", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openAs("sales", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      const sidebar = page.getByTestId("sidebar");
      await sidebar.hover();
      await sidebar.getByTestId("sidebar-group").filter({ hasText: "Sales" }).hover();
      await sidebar.getByRole("link", { name: "Orders", exact: true }).waitFor();
      await openOrdersMenu(page);
      assert.equal(await page.getByText("View Deleted Orders").count(), 0);
      await page.keyboard.press("Escape");

      await page.goto(`${fx.url}/enquiry/orders/${SEED_ORDER}`);
      await page.getByRole("region", { name: "Order Value" }).waitFor();
      await page.getByRole("button", { name: "Order actions" }).click();
      await page.getByRole("menu", { name: "Order actions" }).waitFor();
      assert.equal(await page.getByRole("menuitem", { name: /^Delete Order/ }).count(), 0);
      assert.equal((await requests.post("orders/view-deleted", { page: 1, limit: 20 })).status, 403);
      assert.equal((await requests.post("orders/soft-delete", { orderId: SOFT_DELETED_ORDER })).status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

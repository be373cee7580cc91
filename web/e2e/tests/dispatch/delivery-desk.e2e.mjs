import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: a pending delivery of 5 m of MSP-25NB-HEAVY on the Coastal Agro Industries order, a
// rejected one of its tees, and two deleted entries of the same order in the audit trail.
const DESK = "/inventory/delivery-recipt";

const openAs = (username, path) => openSignedInPage(fx, username, path);

describe("the delivery receipt desk", () => {
  it("as admin: pending deliveries with their stock, a pending approval, the history and the deleted logs", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", DESK);
    try {
      await page.getByRole("heading", { name: "Delivery Receipt" }).waitFor();
      await page.getByText("Manage and approve deliveries").waitFor();
      await page.getByRole("tab", { name: "Pending Deliveries", selected: true }).waitFor();
      await page.waitForURL((url) => url.searchParams.get("tab") === "pending");
      await page.getByRole("columnheader", { name: "Current Stock" }).waitFor();
      await page.getByRole("columnheader", { name: "Pen Arr" }).waitFor();
      const coastal = page.locator("tbody tr", { hasText: "Coastal Agro Industries" }).first();
      await coastal.waitFor();
      // The ledger holds 400 of its pipes and 540 of its tees (the seeded arrivals with the opening stock), none of it short.
      const headers = await page.getByRole("columnheader").allTextContents();
      const stockCell = coastal.locator("td").nth(headers.findIndex((text) => text.includes("Current Stock")));
      assert.match((await stockCell.textContent()) ?? "", /400.*540/s);
      assert.equal(await stockCell.locator("[data-tone=danger]").count(), 0);

      await page.getByRole("tab", { name: "Pending Approvals" }).click();
      await page.waitForURL((url) => url.searchParams.get("tab") === "pending-approvals");
      const pending = page.locator("tbody tr", { hasText: "MSP-25NB-HEAVY" }).first();
      await pending.waitFor();
      await pending.getByText("Firm Administrator").waitFor();

      await page.getByRole("tab", { name: "Delivery History" }).click();
      await page.waitForURL((url) => url.searchParams.get("tab") === "approvals");
      await page.locator("tbody tr", { hasText: "rejected" }).first().waitFor();
      await page.getByRole("button", { name: "Rejected" }).click();
      await page.waitForFunction(() => !document.body.innerText.includes("PVC-ELB-90-1IN"));

      await page.getByRole("button", { name: "Delivery menu" }).click();
      await page.getByText("Deleted Dispatch Logs").click();
      const logs = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: /^Deleted Dispatch Logs/ }) });
      await logs.getByText("2 deleted records").waitFor();
      await logs.getByText("Approved entry deleted").waitFor();
      await logs.getByLabel("Customer").fill("no such customer");
      await logs.getByText("No deleted deliveries match your search.").waitFor();
      await logs.getByRole("button", { name: "Close", exact: true }).click();
      await logs.waitFor({ state: "detached" });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: no Delivery Receipt in the navigation, and the service refuses the desk's entries", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openAs("sales", "/");
    try {
      const sidebar = page.getByTestId("sidebar");
      await sidebar.waitFor();
      await sidebar.hover();
      const inventory = sidebar.getByTestId("sidebar-group").filter({ hasText: "Inventory" });
      if ((await inventory.count()) > 0) await inventory.hover();
      await sidebar.getByRole("link").first().waitFor();
      assert.equal(await sidebar.getByRole("link", { name: "Delivery Receipt", exact: true }).count(), 0);
      assert.equal((await requests.post("inventory/delivery/view-approvals", { page: 1, limit: 20, status: "pending" })).status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { openSubmenu, viewPath } from "./purchaseOrderView.mjs";

const fx = standInAndBrowserPerFile();

const rows = (page) => page.locator('[data-table-id="procurement-purchase-orders"] tbody tr');

describe("purchase-order list and view", () => {
  it("as admin: filters by status, opens a view, offers the sent order's items, hides the menu on request and deletes a draft", async () => {
    await fx.control("reset");
    const orders = await fx.control("purchase-order-fixtures", {});
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/procurement/purchase-orders");
    try {
      await page.getByRole("heading", { name: "Purchase Orders" }).waitFor();
      await rows(page).filter({ hasText: "Partially Arrived" }).waitFor();
      assert.equal(await rows(page).count(), 5);

      await page.getByRole("combobox", { name: "Status" }).selectOption({ label: "Arrived" });
      await page.waitForFunction(() => document.querySelectorAll('[data-table-id="procurement-purchase-orders"] tbody tr').length === 1);
      await rows(page).getByRole("button", { name: "View" }).click();
      await page.waitForURL((url) => url.pathname === viewPath(orders.arrived));
      await page.getByRole("region", { name: "Purchase Order Info" }).getByText("Arrived").waitFor();

      await page.goto(fx.url + viewPath(orders.sent));
      await openSubmenu(page, "Actions");
      await page.getByRole("menuitem", { name: /^Revise/ }).waitFor();
      assert.equal(await page.getByRole("menuitem", { name: /^Send Purchase Order/ }).count(), 0);
      assert.equal(await page.getByRole("menuitem", { name: /^Edit/ }).count(), 0);
      await page.keyboard.press("Escape");

      await page.goto(`${fx.url}${viewPath(orders.sent)}?show-dropdown=false`);
      await page.getByRole("region", { name: "Purchase Order Info" }).waitFor();
      assert.equal(await page.getByRole("button", { name: "Purchase order actions" }).count(), 0);

      await page.goto(fx.url + viewPath(orders.draft));
      await page.getByRole("region", { name: "Purchase Order Info" }).waitFor();
      await page.getByRole("button", { name: "Purchase order actions" }).click();
      await page.getByRole("menuitem", { name: /^Delete/ }).click();
      const confirm = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Delete Purchase Order?" }) });
      await confirm.getByRole("button", { name: "Delete" }).click();
      await page.getByText("Purchase order deleted.").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/procurement/purchase-orders");
      // The table shows placeholder rows while it loads; the listed orders replace them.
      await rows(page).filter({ hasText: "Partially Arrived" }).waitFor();
      assert.equal(await rows(page).count(), 4);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: no Purchase Orders in the navigation, and view-one is refused", async () => {
    await fx.control("reset");
    const orders = await fx.control("purchase-order-fixtures", {});
    const { context, page, errors, session } = await openSignedInPage(fx, "sales", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      const sidebar = page.getByTestId("sidebar");
      await sidebar.hover();
      const groups = (await sidebar.getByTestId("sidebar-group").allTextContents()).map((text) => text.trim());
      for (const group of groups) {
        await sidebar.hover();
        await sidebar.getByTestId("sidebar-group").filter({ hasText: group }).hover();
        await sidebar.getByRole("link").first().waitFor();
        assert.equal(await sidebar.getByRole("link", { name: "Purchase Orders", exact: true }).count(), 0, group);
      }
      await waitForToken(session);
      const requests = serviceRequests(fx, context, session);
      assert.equal((await requests.post("procurement/purchase-order/view-one", { _id: orders.sent })).status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

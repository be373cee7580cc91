import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// What the demo firm's administrator sees (the firm's AI features are off), with the
// address each entry opens.
const adminNavigation = [
  { title: "Dashboard", path: "/dashboard" },
  { group: "Sales", title: "Add Enquiry", path: "/enquiry/add" },
  { group: "Sales", title: "View", path: "/enquiry/" },
  { group: "Sales", title: "Orders", path: "/enquiry/orders" },
  { group: "Procurement", title: "Add to Cart", path: "/procurement/add" },
  { group: "Procurement", title: "RFQ Cart", path: "/procurement/cart" },
  { group: "Procurement", title: "Enquiries", path: "/procurement/enquiries" },
  { group: "Procurement", title: "Purchase Orders", path: "/procurement/purchase-orders" },
  { group: "Inventory", title: "Stock", path: "/inventory/stock" },
  { group: "Inventory", title: "In Stock", path: "/inventory/in-stock" },
  { group: "Inventory", title: "Delivery Receipt", path: "/inventory/delivery-recipt" },
  { group: "Human Resources", title: "Attendance", path: "/human-resources/attendance" },
  { group: "Human Resources", title: "Expenses", path: "/human-resources/expences" },
  { group: "Human Resources", title: "HR Settings", path: "/human-resources/settings" },
  { group: "Data Entry", title: "Products", path: "/data-entry/products" },
  { group: "Data Entry", title: "Customers", path: "/data-entry/customers" },
  { group: "Data Entry", title: "Suppliers", path: "/data-entry/suppliers" },
  { group: "Data Entry", title: "Utilities", path: "/data-entry/utilities" },
  { title: "Settings", path: "/settings" },
];

describe("the sidebar after sign-in", () => {
  it("lists the administrator's navigation, and every entry opens its page", async () => {
    const context = await fx.browser.newContext({ viewport: { width: 1280, height: 800 } });
    await signInAs(context, fx.url, "admin");
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(fx.url + "/");
    const sidebar = page.getByTestId("sidebar");
    await sidebar.waitFor();
    await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();

    await sidebar.hover();
    const groups = await sidebar.getByTestId("sidebar-group").allTextContents();
    assert.deepEqual(
      groups.map((text) => text.trim()),
      ["Sales", "Procurement", "Inventory", "Human Resources", "Data Entry"],
    );

    for (const entry of adminNavigation) {
      await sidebar.hover();
      if (entry.group) await sidebar.getByTestId("sidebar-group").filter({ hasText: entry.group }).hover();
      // The link is shown once its group unfolds. It is pressed without moving the pointer: the
      // panel and the group still animate (and a page's loader closes the panel), so a pointer
      // travelling to the link can leave the group and fold it away under the click.
      const link = sidebar.getByRole("link", { name: entry.title, exact: true });
      await link.waitFor();
      await link.dispatchEvent("click");
      await page.waitForURL((url) => url.pathname === entry.path);
      // Built pages and pages still to come both open with a heading in the main area.
      await page.getByRole("main").getByRole("heading").first().waitFor();
      await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("opens a page that is never listed by its address", async () => {
    const context = await fx.browser.newContext();
    await signInAs(context, fx.url, "admin");
    const page = await context.newPage();
    await page.goto(fx.url + "/enquiry/follow-up");
    await page.getByRole("heading", { name: "Customer Follow-Up" }).waitFor();
    await context.close();
  });
});

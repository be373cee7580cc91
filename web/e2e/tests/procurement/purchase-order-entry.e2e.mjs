import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { generateFromVendor, adminWithQuotedDeccan, vendorPath } from "./quotedVendor.mjs";
import { viewMenu } from "./purchaseOrderView.mjs";

const fx = standInAndBrowserPerFile();

const listRows = (page) => page.locator('[data-table-id="procurement-purchase-orders"] tbody tr');
const orderIdIn = (url) => new URL(url).pathname.split("/").at(-1);

describe("purchase-order entry", () => {
  it("generates a draft from a vendor's quotation, edits and copies it, and appends the quotation again", async () => {
    const { context, page, errors, requests, quoted } = await adminWithQuotedDeccan(fx);
    try {

      // Generate: supplier and contact come from the vendor and are locked, the no-bid line is left out.
      await page.goto(fx.url + vendorPath(quoted));
      await page.getByRole("heading", { name: /Deccan Steel Traders/ }).waitFor();
      await generateFromVendor(page);
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/generate/${quoted.eventId}/${quoted.invitationId}`);
      await page.getByRole("heading", { name: "Generate Purchase Order" }).waitFor();
      const header = page.getByRole("region", { name: "Purchase order details" });
      await page.getByRole("article", { name: "Product 1" }).waitFor();
      assert.equal(await page.getByRole("article", { name: "Product 2" }).count(), 0);
      await page.waitForFunction(() => {
        const field = [...document.querySelectorAll("label")].find((label) => label.textContent?.trim() === "Supplier Quotation No");
        const input = field && (field.control ?? field.parentElement?.querySelector("input"));
        return input?.value === "Q-77";
      });
      assert.equal(await header.getByLabel("PO Number").isDisabled(), true);
      assert.match(await header.getByLabel("PO Number").inputValue(), /^\d{4}-\d{4}$/);
      assert.equal(await header.getByRole("button", { name: /^Supplier Name/ }).isDisabled(), true);
      assert.equal(await header.getByRole("button", { name: /^Supplier Contact Person Name/ }).isDisabled(), true);
      assert.equal(await page.getByRole("article", { name: "Product 1" }).getByLabel("Product Quantity").inputValue(), "40");

      const [added] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/purchase-order/add")),
        page.getByRole("button", { name: "Save Purchase Order" }).click(),
      ]);
      assert.equal(added.status(), 200, await added.text());
      await page.getByText("Purchase order draft saved").first().waitFor();
      await page.waitForURL((url) => url.pathname === "/procurement/purchase-orders");
      const row = listRows(page).filter({ hasText: "Deccan Steel Traders" });
      await row.getByText("Draft").waitFor();
      assert.equal(await listRows(page).count(), 1);

      // The view shows what was saved; Edit saves a new quantity.
      await row.getByRole("button", { name: "View" }).click();
      await page.waitForURL((url) => url.pathname.startsWith("/procurement/purchase-orders/view/"));
      const draftId = orderIdIn(page.url());
      await page.getByRole("region", { name: "Supplier" }).getByText("Deccan Steel Traders").waitFor();
      await page.getByRole("region", { name: "Purchase Order Info" }).getByText("Q-77").waitFor();
      const products = page.locator('[data-table-id="purchase-order-view-products"]');
      await products.getByText("MSP-25NB-HEAVY").waitFor();
      await viewMenu(page, "Actions", "Edit");
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/edit/${draftId}`);
      await page.getByRole("heading", { name: "Edit Purchase Order" }).waitFor();
      const quantity = page.getByRole("article", { name: "Product 1" }).getByLabel("Product Quantity");
      await page.waitForFunction(() => document.querySelector('[aria-label="Product 1"] input[aria-label="Product Quantity"]')?.value === "40");
      await quantity.fill("45");
      await page.getByRole("button", { name: "Save Changes" }).click();
      await page.getByText("Purchase order updated").first().waitFor();
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/view/${draftId}`);
      await products.getByText(/^45/).waitFor();

      // Copy keeps the contact and leaves the supplier open to change.
      await viewMenu(page, "Actions", "Copy");
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/copy/${draftId}`);
      await page.getByRole("heading", { name: "Copy Purchase Order" }).waitFor();
      const copyHeader = page.getByRole("region", { name: "Purchase order details" });
      await copyHeader.getByText("Ravi Reddy").first().waitFor();
      assert.equal(await copyHeader.getByRole("button", { name: /^Supplier Name/ }).isDisabled(), false);

      // Generating again offers the draft; appending keeps its charges as they were.
      const charges = [{ title: "Transport", amount: 500, taxRateInPercentage: 18, remark: "to site" }];
      await fx.control("purchase-order-charges", { purchaseOrderId: draftId, additionalCharges: charges });
      await page.goto(fx.url + vendorPath(quoted));
      await page.getByRole("heading", { name: /Deccan Steel Traders/ }).waitFor();
      await generateFromVendor(page);
      const chooser = page.getByRole("dialog").filter({ hasText: "Append to an existing draft PO" });
      await chooser.getByRole("button", { name: "Append here" }).click();
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/append/${draftId}/${quoted.eventId}/${quoted.invitationId}`);
      await page.getByRole("heading", { name: "Append to Purchase Order" }).waitFor();
      await page.getByText("Appended from this RFQ").waitFor();
      await page.getByRole("article", { name: "Product 2" }).waitFor();
      await page.getByRole("button", { name: "Save", exact: true }).click();
      await page.getByText("Products appended to purchase order").first().waitFor();
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/view/${draftId}`);
      await page.locator('[data-table-id="purchase-order-view-charges"]').getByText("Transport").waitFor();
      const appended = (await requests.post("procurement/purchase-order/view-one", { _id: draftId })).json.data;
      assert.equal(appended.products.length, 2);
      assert.deepEqual(appended.additionalCharges, charges);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: adding an order is refused by the service", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "sales", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      await waitForToken(session);
      const requests = serviceRequests(fx, context, session);
      assert.equal((await requests.post("procurement/purchase-order/add", {})).status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

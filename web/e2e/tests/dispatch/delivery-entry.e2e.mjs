import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseOrderMenuEntry } from "../sales/orderMenu.mjs";

const fx = standInAndBrowserPerFile();

// Seed: order 0915 of Coastal Agro Industries has a line of PVC-TEE-2IN (60 ordered, none delivered,
// one make), and the stock ledger holds that code at one rack only: Bhiwandi Main Godown › Room A › A-2.
const ORDER = "65a1c0de0000000000006a01";
const ORDER_PO = "CAI/PO/2026/0042";
const DESK = "/inventory/delivery-recipt";
const proof = { name: "delivery-proof.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n") };

const rowOf = (page, tableId, text) => page.locator(`[data-table-id="${tableId}"] tbody tr`).filter({ hasText: text });

/** The tee's current stock and delivered quantity on the desk's pending deliveries (its second line there). */
async function coastalTeeFigures(page) {
  const row = rowOf(page, "delivery-pending-table", "PVC-TEE-2IN");
  await row.waitFor();
  const headers = await page.locator('[data-table-id="delivery-pending-table"] thead th').allTextContents();
  const lineOf = async (label) => {
    const cell = row.locator("td").nth(headers.findIndex((text) => text.trim() === label));
    const lines = (await cell.innerText()).split("\n").filter((line) => line.trim() !== "");
    return lines[1].trim().split(/\s+/)[0];
  };
  return { stock: await lineOf("Current Stock"), delivered: await lineOf("Dlvd") };
}

const teeDelivered = (page) => page.getByRole("region", { name: "Products" }).locator("tbody tr", { hasText: "PVC-TEE-2IN" }).getByText(/^\d+\/60$/);

describe("delivery entry", () => {
  it("as admin: a delivery of 2 from the only stocked rack, chosen by itself, approved on the desk's figures, then awaiting its receipt", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "admin", `/enquiry/orders/${ORDER}`);
    try {
      assert.equal(await teeDelivered(page).textContent(), "0/60");
      await chooseOrderMenuEntry(page, "Upload Delivery", "Delivery");

      const form = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Upload Delivery" }) });
      await form.getByRole("button", { name: "Product of row 1" }).click();
      await form.getByRole("listbox", { name: "Product of row 1" }).getByRole("option", { name: "PVC-TEE-2IN" }).click();
      await form.getByRole("button", { name: "Rack of row 1" }).filter({ hasText: "A-2" }).waitFor();
      assert.equal(await form.getByRole("button", { name: "Godown of row 1" }).textContent(), "Bhiwandi Main Godown");
      assert.equal(await form.getByRole("button", { name: "Room of row 1" }).textContent(), "Room A");

      await form.getByRole("spinbutton", { name: "Qty of row 1" }).fill("2");
      await form.getByRole("textbox", { name: "Transport Name *" }).fill("Blue Dart Express");
      await form.getByRole("textbox", { name: "Invoice Number *" }).fill("INV-2026-0042");
      await form.getByLabel("Add attachments").setInputFiles(proof);
      await form.getByText("delivery-proof.pdf").waitFor();
      const [generated] = await Promise.all([
        page.waitForResponse((response) => response.url().endsWith("/inventory/delivery/generate")),
        form.getByRole("button", { name: "Submit Delivery" }).click(),
      ]);
      assert.equal(generated.status(), 200);
      await page.getByText("Delivery submitted successfully").first().waitFor();
      await form.waitFor({ state: "detached" });

      const deliveryId = (await generated.json()).data._id;

      // The desk lists it awaiting approval; before approval the tee reads 540 in stock, none delivered.
      await page.goto(`${fx.url}${DESK}?tab=pending`);
      assert.deepEqual(await coastalTeeFigures(page), { stock: "540", delivered: "0" });
      await page.getByRole("tab", { name: "Pending Approvals" }).click();
      await rowOf(page, "delivery-pending-approvals-table", "PVC-TEE-2IN").waitFor();

      assert.equal((await requests.post("inventory/delivery/approve", { deliveryId })).status, 200);
      await page.goto(`${fx.url}${DESK}?tab=pending`);
      await page.waitForFunction(() => document.body.innerText.includes("538"));
      assert.deepEqual(await coastalTeeFigures(page), { stock: "538", delivered: "2" });
      await page.getByRole("tab", { name: "Delivery History" }).click();
      await rowOf(page, "delivery-approvals-table", "PVC-TEE-2IN").filter({ hasText: "approved" }).waitFor();

      await page.goto(`${fx.url}/enquiry/orders/${ORDER}`);
      await teeDelivered(page).filter({ hasText: "2/60" }).waitFor();

      // The approved delivery now waits for its receipt. (The seeded order names no contact person, so
      // its mail has no one to go to; sending receipts and acknowledgments is walked in the mails file.)
      await page.goto(`${fx.url}/inventory/delivery-recipt/send`);
      await rowOf(page, "delivery-send-receipt-table", ORDER_PO).filter({ hasText: "PVC-TEE-2IN" }).waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: no Upload Delivery on the order, no Delivery Receipt in the navigation, and the service refuses raising and listing entries", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "sales", `/enquiry/orders/${ORDER}`);
    try {
      await teeDelivered(page).waitFor();
      // Sales may copy the order, so the menu is there, without any delivery entry.
      await page.getByRole("button", { name: "Order actions" }).click();
      await page.getByRole("menu", { name: "Order actions" }).getByRole("menuitem", { name: /^Copy Order/ }).waitFor();
      assert.equal(await page.getByRole("menuitem", { name: /Upload Delivery/ }).count(), 0);
      assert.equal(await page.getByRole("menuitem", { name: /^Delivery/ }).count(), 0);
      const refused = await requests.post("inventory/delivery/generate", {
        orderId: ORDER,
        deliveryDate: Date.now(),
        transportName: "Blue Dart Express",
        invoiceNumber: "INV-1",
        products: [{ productId: "65a1c0de0000000000006a12", quantity: 1, fromGodownId: "65a1c0de00000000000000d1", fromRoomId: "65a1c0de00000000000000d3", fromRackId: "65a1c0de00000000000000d6" }],
      });
      assert.equal(refused.status, 403);
      assert.equal((await requests.post("inventory/delivery/view-approvals", { page: 1, limit: 20, status: "pending" })).status, 403);
      await page.keyboard.press("Escape");
      await page.getByRole("menu", { name: "Order actions" }).waitFor({ state: "detached" });
      const sidebar = page.getByTestId("sidebar");
      await sidebar.hover();
      await sidebar.getByTestId("sidebar-group").first().waitFor();
      assert.equal(await sidebar.getByRole("link", { name: "Delivery Receipt" }).count(), 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

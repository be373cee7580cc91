import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: order "0932" of Bharat Infra Projects has no acknowledgment yet; its approved delivery
// of 4 units (PO "BIP/PO/2026/078") has no receipt yet.
const ACK_ENQUIRY_NO = "0932";
const RECEIPT_PO = "BIP/PO/2026/078";

const rowOf = (page, tableId, text) => page.locator(`[data-table-id="${tableId}"] tbody tr`).filter({ hasText: text });

/** Opens the row's send modal through its "Send" link and presses the modal's send button; waits for the toast. */
async function sendFromRow(page, row, sendLabel, toast) {
  await row.getByRole("button", { name: "Send", exact: true }).click();
  const modal = page.getByRole("dialog").filter({ has: page.getByRole("button", { name: sendLabel }) });
  await modal.getByRole("button", { name: sendLabel }).click();
  await page.getByText(toast).first().waitFor();
  await modal.waitFor({ state: "detached" });
}

describe("dispatch mails", () => {
  it("as admin: sends one order's acknowledgment and one delivery receipt, and both rows leave their lists for good", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", "/enquiry/order-acknowledgment");
    try {
      await page.getByRole("heading", { name: "Order Acknowledgments" }).waitFor();
      const ackRow = rowOf(page, "order-acknowledgment-table", ACK_ENQUIRY_NO);
      await ackRow.waitFor();
      await ackRow.getByRole("button", { name: "Send", exact: true }).click();
      const ackModal = page.getByRole("dialog").filter({ has: page.getByText("Send order acknowledgment") });
      await ackModal.getByText(`Send order acknowledgment · ${ACK_ENQUIRY_NO}`).waitFor();
      await ackModal.getByRole("heading", { name: "Products (1)" }).waitFor();
      await ackModal.getByRole("button", { name: "Send Acknowledgment" }).click();
      await page.getByText("Acknowledgment queued for sending").first().waitFor();
      await ackRow.waitFor({ state: "detached" });
      await page.reload();
      await rowOf(page, "order-acknowledgment-table", "0931").waitFor();
      assert.equal(await rowOf(page, "order-acknowledgment-table", ACK_ENQUIRY_NO).count(), 0);

      await page.goto(`${fx.url}/inventory/delivery-recipt/send`);
      await page.getByRole("heading", { name: "Send Delivery Receipts" }).waitFor();
      const receiptRow = rowOf(page, "delivery-send-receipt-table", RECEIPT_PO);
      await receiptRow.waitFor();
      await sendFromRow(page, receiptRow, "Send Receipt", "Receipt queued for sending");
      await receiptRow.waitFor({ state: "detached" });
      await page.reload();
      await rowOf(page, "delivery-send-receipt-table", "BIP/PO/2026/(77)").waitFor();
      assert.equal(await rowOf(page, "delivery-send-receipt-table", RECEIPT_PO).count(), 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

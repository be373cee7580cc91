import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: an RFQ released to Konkan Pipe Works and Malwa Tube Mills, both emailed, neither has quoted.
const KONKAN_INVITATION = "65a1c0de0000000000009f21";
const MALWA_INVITATION = "65a1c0de0000000000009f22";

const tableRow = (page, tableId, text) => page.locator(`[data-table-id="${tableId}"] tbody tr`).filter({ hasText: text });

/** Sends follow-ups for the rows already selected, from the firm's account, and waits for the queued toast. */
async function sendSelected(page, count, title) {
  await page.getByRole("button", { name: "Send Follow-ups" }).click();
  const dialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title }) });
  await dialog.getByRole("option", { name: /demo-traders\.example/ }).waitFor({ state: "attached" });
  await dialog.getByRole("button", { name: `Send ${count} Follow-up${count === 1 ? "" : "s"}` }).click();
  await page.getByText(`${count} follow-up${count === 1 ? "" : "s"} queued`).first().waitFor();
  await page.getByText(`${count} selected`).waitFor({ state: "detached" });
}

describe("vendor and purchase-order follow-up", () => {
  it("chases two vendors and tells when their follow-ups went out", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "admin", "/procurement/follow-up");
    try {
      await page.getByRole("heading", { name: "Vendor Follow-Up" }).waitFor();
      for (const supplier of ["Konkan Pipe Works", "Malwa Tube Mills"]) {
        await tableRow(page, "vendor-followup-table", supplier).getByRole("checkbox", { name: "Select for follow-up" }).check();
      }
      await page.getByText("2 selected").waitFor();
      await sendSelected(page, 2, "Send 2 Follow-ups?");

      // The mail worker sends both follow-ups: one notice counts them both.
      await waitForToken(session);
      const requests = serviceRequests(fx, context, session);
      for (const vendorInvitationId of [KONKAN_INVITATION, MALWA_INVITATION]) {
        const history = await requests.post("procurement/vendor-followup/history", { vendorInvitationId });
        const [queued] = history.json.data.items;
        assert.equal(queued.status, "QUEUED");
        assert.equal(queued.body, undefined);
        await fx.control("quotation-queue-status", { queueId: queued._id, status: "SUCCESS" });
      }
      const notice = page.getByRole("dialog", { name: "Follow-ups sent" });
      await notice.getByText("2 vendor follow-up emails were just sent.").waitFor();
      assert.equal(await page.getByRole("dialog", { name: "Follow-ups sent" }).count(), 1);
      await notice.getByRole("button", { name: "Refresh" }).click();
      await notice.waitFor({ state: "detached" });

      await tableRow(page, "vendor-followup-table", "Konkan Pipe Works").click({ button: "right" });
      await page.getByRole("menuitem", { name: /^Follow-up History/ }).click();
      const history = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Follow-up History" }) });
      await history.getByText("via quotes@demo-traders.example").first().waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("lists sent and partly arrived purchase orders, narrows to the partly arrived and chases one", async () => {
    await fx.control("reset");
    const orders = await fx.control("purchase-order-fixtures", {});
    const { context, page, errors, session } = await openSignedInPage(fx, "admin", "/procurement/po-follow-up");
    try {
      await page.getByRole("heading", { name: "Purchase Order Follow-Up" }).waitFor();
      const rows = page.locator('[data-table-id="po-followup-table"] tbody tr');
      await rows.filter({ hasText: "Partially arrived" }).waitFor();
      await rows.filter({ hasText: "Sent" }).first().waitFor();
      assert.equal(await rows.count(), 2);

      await page.getByRole("combobox", { name: "Status" }).selectOption({ label: "Partially arrived" });
      await page.waitForFunction(() => document.querySelectorAll('[data-table-id="po-followup-table"] tbody tr').length === 1);
      const partlyArrived = rows.filter({ hasText: "Partially arrived" });
      // Sent once and never chased.
      assert.equal(await partlyArrived.getByRole("cell").filter({ hasText: /^—$/ }).count() > 0, true);
      await partlyArrived.getByRole("checkbox", { name: "Select for follow-up" }).check();
      await sendSelected(page, 1, "Send 1 PO Follow-up?");

      await waitForToken(session);
      const history = await serviceRequests(fx, context, session).post("procurement/po-followup/history", { purchaseOrderId: orders.partiallyArrived });
      assert.deepEqual(
        history.json.data.items.map((item) => [item.status, item.sendType]),
        [["QUEUED", "poFollowup"]],
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

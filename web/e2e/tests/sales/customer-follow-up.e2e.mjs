import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Two submitted enquiries whose quotations went out: "1002" with its stored quotation mail, "ENQ-2026-07" without.
const SENT_ENQUIRY = "65a1c0de0000000000000e02";
const FIRM_ACCOUNT = "65a1c0de0000000000005e01";

const rowOf = (page, enquiryNo) => page.locator('[data-table-id="followup-table"] tbody tr').filter({ hasText: enquiryNo });

describe("customer follow-up", () => {
  it("sends follow-ups for two enquiries and tells when one went out", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "admin", "/enquiry/follow-up");
    try {
      await page.getByRole("heading", { name: "Customer Follow-Up" }).waitFor();
      for (const enquiryNo of ["1002", "ENQ-2026-07"]) await rowOf(page, enquiryNo).getByRole("checkbox", { name: "Select for follow-up" }).check();
      await page.getByText("2 selected").waitFor();
      await page.getByRole("button", { name: "Send Follow-ups" }).click();
      const dialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Send 2 Follow-ups?" }) });
      await dialog.getByRole("option", { name: "[firm] Demo Traders Sales · quotes@demo-traders.example" }).waitFor({ state: "attached" });
      await dialog.getByRole("button", { name: "Send 2 Follow-ups" }).click();
      await page.getByText("2 follow-ups queued").first().waitFor();
      await page.getByText("2 selected").waitFor({ state: "detached" });

      const history = await requests.post("records/followup/history", { enquiryId: SENT_ENQUIRY });
      const [queued] = history.json.data.items;
      assert.equal(queued.status, "QUEUED");
      await fx.control("quotation-queue-status", { queueId: queued._id, status: "SUCCESS" });
      const notice = page.getByRole("dialog", { name: "Follow-ups sent" });
      await notice.getByText("A customer follow-up email was just sent.").waitFor();
      await notice.getByRole("button", { name: "Refresh" }).click();
      await notice.waitFor({ state: "detached" });

      await rowOf(page, "1002").click({ button: "right" });
      await page.getByRole("menuitem", { name: /^Follow-up History/ }).click();
      const historyDialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Follow-up History" }) });
      await historyDialog.getByText("Sent", { exact: true }).waitFor();
      await historyDialog.getByText("via quotes@demo-traders.example").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("offers a user without the follow-up and offer rights neither selection nor sending, and the service refuses", async () => {
    await fx.control("reset");
    const { context, page, requests } = await openSignedInPage(fx, "sales", "/enquiry/follow-up");
    try {
      await rowOf(page, "1002").waitFor();
      assert.equal(await page.getByRole("columnheader", { name: "Select" }).count(), 0);
      assert.equal(await page.getByRole("checkbox", { name: "Select for follow-up" }).count(), 0);
      assert.equal(await page.getByRole("button", { name: "Send Follow-ups" }).count(), 0);
      const refused = await requests.post("records/followup/bulk-send", { enquiryIds: [SENT_ENQUIRY], emailAccountId: FIRM_ACCOUNT });
      assert.equal(refused.status, 403);
    } finally {
      await context.close();
    }
  });
});

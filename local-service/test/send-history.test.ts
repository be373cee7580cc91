import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { mailState } from "../src/routes/dispatch/customer-mail-queue.ts";
import { adminUser, chargedOrder, twoLinePipesEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;
const ctx = () => standIn.fx.service.context;
const firmId = () => ctx().store.get("Enquiry", twoLinePipesEnquiry)!.firmId as string;

function queueMails(): void {
  for (const [sendType, sentAt] of [
    ["quotation", 1_000],
    ["followup", 3_000],
    [undefined, 2_000],
  ] as const) {
    ctx().store.insert("QuotationQueue", {
      firmId: firmId(),
      enquiryId: twoLinePipesEnquiry,
      status: "SUCCESS",
      subject: `${sendType ?? "plain"} mail`,
      body: "<p>secret body</p>",
      to: ["a@b.test"],
      sentAt,
      queuedBy: adminUser,
      ...(sendType ? { sendType } : {}),
    });
  }
}

describe("send history", () => {
  it("lists an enquiry's mails of the chosen type, newest first and without bodies", async () => {
    queueMails();
    for (const [sendType, subjects] of [
      ["all", ["followup mail", "plain mail", "quotation mail"]],
      ["quotation", ["plain mail", "quotation mail"]],
      ["followup", ["followup mail"]],
    ] as const) {
      const reply = await asAdmin("/api/v1/records/quotation-queue/list", { enquiryId: twoLinePipesEnquiry, limit: 100, sendType });
      assert.equal(reply.status, 200, JSON.stringify(reply.json));
      const items = reply.json.data.items as { subject: string; body?: string; queuedBy: { _id: string; firstName: string; lastName: string } }[];
      assert.deepEqual(
        items.map((item) => item.subject),
        subjects,
        sendType,
      );
      assert.ok(items.every((item) => item.body === undefined && item.queuedBy._id === adminUser));
      // The sender is named by first and last name, as every user is.
      assert.deepEqual([items[0]!.queuedBy.firstName, items[0]!.queuedBy.lastName], ["Firm", "Administrator"]);
    }
    const refused = await asAdmin("/api/v1/records/quotation-queue/list", { enquiryId: twoLinePipesEnquiry, sendType: "other" });
    assert.equal(refused.status, 400);
  });

  it("gives an order's acknowledgment mails and the stamp of an ignored acknowledgment", async () => {
    ctx().store.update("Order", chargedOrder, { acknowledgmentSent: mailState(ctx(), adminUser, { ignored: true }) });
    ctx().store.insert("OrderAcknowledgmentQueue", {
      firmId: firmId(),
      orderId: chargedOrder,
      status: "FAILED",
      subject: "Ack",
      to: ["c@d.test"],
      lastError: "bounced",
    });
    const reply = await asAdmin("/api/v1/orders/acknowledgment/history", { orderId: chargedOrder });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const { stamp, records } = reply.json.data;
    assert.equal(stamp.isIgnored, true);
    assert.equal(stamp.by._id, adminUser);
    assert.ok(stamp.at);
    assert.deepEqual(
      records.map((record: { subject: string; lastError: string }) => [record.subject, record.lastError]),
      [["Ack", "bounced"]],
    );
    const unknown = await asAdmin("/api/v1/orders/acknowledgment/history", { orderId: "65a1c0de00000000000fffff" });
    assert.equal(unknown.status, 404);
  });
});

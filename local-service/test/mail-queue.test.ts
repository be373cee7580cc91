import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { queueMail, type MailToQueue } from "../src/mail/queue-mail.ts";
import type { ServiceContext } from "../src/service-context.ts";
import { RecordStore } from "../src/store/record-store.ts";

const userId = "65a1c0de0000000000000001";
const accountId = "65a1c0de0000000000009f41";
const orderId = "65a1c0de0000000000006f01";
const mail: MailToQueue = {
  firmId: "65a1c0de0000000000000002",
  emailAccountId: accountId,
  to: ["buyer@example.com"],
  cc: [],
  bcc: ["records@example.com"],
  subject: "Order acknowledgment",
  body: "<p>Thank you for your order.</p>",
  queuedBy: userId,
  queuedAt: Date.UTC(2026, 2, 5),
  approvedBy: userId,
  approvedAt: Date.UTC(2026, 2, 5),
};
const contextWith = (store: RecordStore) => ({ store }) as unknown as ServiceContext;

describe("queueMail", () => {
  it("stores the mail as QUEUED in its queue, with the queue's own fields", () => {
    const store = new RecordStore(new Set());
    const entry = queueMail(contextWith(store), "OrderAcknowledgmentQueue", mail, {
      orderId,
      poAttachments: [],
      sendPoCopy: false,
      sendType: "orderAcknowledgment",
    });
    assert.deepEqual(store.get("OrderAcknowledgmentQueue", entry._id), {
      ...mail,
      status: "QUEUED",
      currentAttempt: 0,
      lastError: null,
      sentAt: null,
      orderId,
      poAttachments: [],
      sendPoCopy: false,
      sendType: "orderAcknowledgment",
      _id: entry._id,
      createdAt: entry.createdAt,
      updatedAt: entry.updatedAt,
    });
  });

  const faults: Array<[string, Partial<MailToQueue>, Record<string, unknown>, string[]]> = [
    ["a record of the queue missing", {}, { sendType: "orderAcknowledgment" }, ["orderId"]],
    ["a send type of another queue", {}, { orderId, sendType: "quotation" }, ["sendType"]],
    ["ids that are not ids", { emailAccountId: "account", queuedBy: "" }, { orderId }, ["emailAccountId", "queuedBy"]],
    ["a time out of range", { queuedAt: Date.UTC(1800, 0, 1) }, { orderId }, ["queuedAt"]],
  ];
  for (const [what, mailChange, fields, names] of faults) {
    it(`throws naming the fields for ${what}, and stores nothing`, () => {
      const store = new RecordStore(new Set());
      assert.throws(
        () => queueMail(contextWith(store), "OrderAcknowledgmentQueue", { ...mail, ...mailChange }, fields),
        (error: Error) => names.every((name) => error.message.includes(name)) && error.message.includes("OrderAcknowledgmentQueue"),
      );
      assert.deepEqual(store.list("OrderAcknowledgmentQueue", mail.firmId), []);
    });
  }
});

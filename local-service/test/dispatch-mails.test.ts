import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { queueAutomatedAcknowledgment } from "../src/routes/dispatch/acknowledgment-mail.ts";
import { queueAutomatedReceipt } from "../src/routes/dispatch/receipt-mail.ts";
import {
  adminUser,
  bharat,
  bharatContact,
  chargedOrder,
  deletedOrderDelivery,
  deletedOrderReturn,
  firmMailAccount,
  fullyDeliveredEntry,
  partlyDeliveredEntry,
  partlyDeliveredOrder,
  softDeletedOrder,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const context = () => standIn.fx.service.context;
const store = () => context().store;
const FIRM = "65a1c0de0000000000000001";

const ACK = "/api/v1/orders/acknowledgment";
const RECEIPT = "/api/v1/inventory/delivery/send-receipt";

const listed = async (path: string, filters: Record<string, unknown> = {}) => {
  const reply = await asAdmin(`${path}/list`, { page: 1, limit: 20, ...filters });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as { docs: any[]; pages: number };
};
const listedIds = async (path: string, filters: Record<string, unknown> = {}) => (await listed(path, filters)).docs.map((row) => row._id as string);
const queued = (kind: string, field: string, id: string) => store().list(kind, FIRM, (entry) => entry[field] === id);

/** Stores the firm's rule for one mail use case. */
function setPolicy(useCase: string, rule: Record<string, unknown>) {
  const policy = store().list("EmailSendingPolicy", FIRM)[0]!;
  store().update("EmailSendingPolicy", policy._id, { policies: { ...(policy.policies as object), [useCase]: rule } });
}
const noAccountRule = { mode: "fixed", fixedAccountId: null, allowedFirmAccountIds: [], allowPersonal: false };

function setReceiptRecipient(mode: string, fixedEmail = "stores@client.example") {
  store().insert("DeliveryReceiptPersonalisation", { firmId: FIRM, recipient: { mode, fixedEmail }, ccList: ["accounts@demo-traders.example"] });
}

describe("order acknowledgments", () => {
  it("lists live orders without an acknowledgment with the row's fields, and filters literally", async () => {
    const { docs } = await listed(ACK, { customerId: bharat });
    const ids = docs.map((row) => row._id);
    assert.ok(ids.includes(partlyDeliveredOrder) && !ids.includes(softDeletedOrder));
    const row = docs.find((candidate) => candidate._id === partlyDeliveredOrder);
    assert.equal(row.customerName, "Bharat Infra Projects");
    assert.equal(row.enquiryNo, "0931");
    assert.equal(row.poNumber, "BIP/PO/2026/(77)");
    assert.equal(row.orderDate, "2026-10-02T09:30:00.000Z");
    assert.ok(row.contactPerson.name !== "" && row.productNames.length === 2);

    const cases: Array<[string, Record<string, unknown>, string[]]> = [
      ["PO number with pattern characters, literally", { poNumber: "(77)" }, [partlyDeliveredOrder]],
      ["a pattern matches nothing", { poNumber: ".*" }, []],
      ["enquiry number", { enquiryNo: "0933" }, [chargedOrder]],
      ["contact person", { cpId: bharatContact, enquiryNo: "0931" }, [partlyDeliveredOrder]],
    ];
    for (const [name, filters, expected] of cases) assert.deepEqual(await listedIds(ACK, filters), expected, name);
    const tooLong = await asAdmin(`${ACK}/list`, { page: 1, limit: 20, enquiryNo: "9".repeat(101) });
    assert.equal(tooLong.status, 400);
  });

  it("queues one acknowledgment to the contact person, shows it on the order and refuses a second", async () => {
    const reply = await asAdmin(`${ACK}/enqueue`, { orderId: partlyDeliveredOrder, emailAccountId: firmMailAccount });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const [entry, ...more] = queued("OrderAcknowledgmentQueue", "orderId", partlyDeliveredOrder);
    assert.equal(more.length, 0);
    assert.equal(entry!.status, "QUEUED");
    assert.equal(entry!.emailAccountId, firmMailAccount);
    assert.deepEqual(entry!.to, ["priya@bharatinfra.example"]);
    assert.equal(entry!.sendType, "orderAcknowledgment");

    const order = (await asAdmin("/api/v1/orders/view-one", { orderId: partlyDeliveredOrder })).json.data;
    assert.equal(order.acknowledgmentSent.status, "QUEUED");
    assert.ok(order.acknowledgmentSent.byName);
    assert.ok(!(await listedIds(ACK)).includes(partlyDeliveredOrder));

    for (const [path, body] of [
      ["enqueue", { orderId: partlyDeliveredOrder, emailAccountId: firmMailAccount }],
      ["ignore", { orderId: partlyDeliveredOrder }],
    ] as const) {
      const again = await asAdmin(`${ACK}/${path}`, body);
      assert.equal(again.status, 409, path);
      assert.equal(again.json.code, "ACKNOWLEDGMENT_DONE");
    }
    assert.equal(queued("OrderAcknowledgmentQueue", "orderId", partlyDeliveredOrder).length, 1);
  });

  it("ignores an acknowledgment for good without queueing a mail", async () => {
    assert.equal((await asAdmin(`${ACK}/ignore`, { orderId: chargedOrder })).status, 200);
    assert.ok(!(await listedIds(ACK)).includes(chargedOrder));
    const order = (await asAdmin("/api/v1/orders/view-one", { orderId: chargedOrder })).json.data;
    assert.equal(order.acknowledgmentSent.status, "IGNORED");
    assert.equal(order.acknowledgmentSent.isIgnored, true);
    assert.equal(queued("OrderAcknowledgmentQueue", "orderId", chargedOrder).length, 0);
  });

  it("refuses an account the policy does not allow, a deleted order, and a user without the right", async () => {
    setPolicy("orderAcknowledgmentSend", noAccountRule);
    const refused = await asAdmin(`${ACK}/enqueue`, { orderId: partlyDeliveredOrder, emailAccountId: firmMailAccount });
    assert.equal(refused.status, 403);
    assert.equal(refused.json.code, "EMAIL_ACCOUNT_NOT_ALLOWED");
    assert.equal((await asAdmin(`${ACK}/ignore`, { orderId: softDeletedOrder })).status, 404);
    assert.equal((await asSales(`${ACK}/list`, { page: 1 })).status, 403);
    assert.equal((await asSales(`${ACK}/ignore`, { orderId: chargedOrder })).status, 403);
    assert.equal(store().list("OrderAcknowledgmentQueue", FIRM).length, 0);
    assert.ok((await listedIds(ACK)).includes(chargedOrder));
  });
});

describe("delivery receipts", () => {
  it("lists approved deliveries of live orders awaiting a receipt, with this and the cumulative quantities", async () => {
    const { docs } = await listed(RECEIPT);
    const ids = docs.map((row) => row._id);
    assert.ok(ids.includes(partlyDeliveredEntry) && ids.includes(fullyDeliveredEntry));
    assert.ok(!ids.includes(deletedOrderDelivery) && !ids.includes(deletedOrderReturn));
    const row = docs.find((candidate) => candidate._id === partlyDeliveredEntry);
    assert.equal(row.orderId, partlyDeliveredOrder);
    assert.equal(row.poNumber, "BIP/PO/2026/(77)");
    assert.equal(row.hasPoArrived, true);
    assert.ok(row.deliveredBy.name && row.approvedBy.name);
    const [line] = row.products;
    assert.deepEqual([line.thisReceiptQty, line.cumulativeDeliveredQty, line.totalQty, line.pendingQty], [3, 3, 5, 2]);
    assert.ok(line.externalDisplayHead !== "" && line.productCodeName !== "");
    assert.deepEqual(await listedIds(RECEIPT, { poNumber: "(77)" }), [partlyDeliveredEntry]);
    assert.deepEqual(await listedIds(RECEIPT, { poNumber: ".*" }), []);
  });

  it("sends to the fixed mailbox only in fixed mode, or in hybrid mode when the sender picks it", async () => {
    const cases: Array<[string, "fixed" | "customer", string]> = [
      ["fixed", "customer", "stores@client.example"],
      ["hybrid", "fixed", "stores@client.example"],
      ["hybrid", "customer", "priya@bharatinfra.example"],
      ["customer", "fixed", "priya@bharatinfra.example"],
    ];
    for (const [mode, preferredRecipientType, to] of cases) {
      await standIn.reset();
      setReceiptRecipient(mode);
      assert.equal((await asAdmin(`${RECEIPT}/recipient-info`)).json.data.mode, mode);
      const reply = await asAdmin(`${RECEIPT}/enqueue`, {
        deliveryId: partlyDeliveredEntry,
        emailAccountId: firmMailAccount,
        preferredRecipientType,
      });
      assert.equal(reply.status, 200, JSON.stringify(reply.json));
      const [entry] = queued("DeliveryReceiptQueue", "deliveryId", partlyDeliveredEntry);
      assert.deepEqual(entry!.to, [to], `${mode}/${preferredRecipientType}`);
      assert.deepEqual(entry!.cc, ["accounts@demo-traders.example"]);
      assert.equal(entry!.orderId, partlyDeliveredOrder);
      assert.equal(entry!.status, "QUEUED");
    }
    assert.equal((await asAdmin(`${RECEIPT}/ignore`, { deliveryId: partlyDeliveredEntry })).json.code, "RECEIPT_DONE");
  });

  it("ignores a receipt for good, and refuses returns, unknown accounts and users without the right", async () => {
    assert.equal((await asAdmin(`${RECEIPT}/ignore`, { deliveryId: fullyDeliveredEntry })).status, 200);
    assert.ok(!(await listedIds(RECEIPT)).includes(fullyDeliveredEntry));
    assert.equal((store().get("DeliveryEntry", fullyDeliveredEntry)!.receiptSent as { status?: string }).status, "IGNORED");

    assert.equal((await asAdmin(`${RECEIPT}/ignore`, { deliveryId: deletedOrderReturn })).json.code, "NOT_APPROVED_DELIVERY");
    setPolicy("deliveryReceiptSend", noAccountRule);
    assert.equal((await asAdmin(`${RECEIPT}/enqueue`, { deliveryId: partlyDeliveredEntry, emailAccountId: firmMailAccount })).status, 403);
    assert.equal((await asSales(`${RECEIPT}/list`, { page: 1 })).status, 403);
    assert.equal(store().list("DeliveryReceiptQueue", FIRM).length, 0);
  });
});

describe("automated mails", () => {
  const settings = (flags: Record<string, boolean>) => asAdmin("/api/v1/firms/misc-settings/update", flags);

  it("answers the firm's automation flags", async () => {
    assert.deepEqual((await asSales("/api/v1/firms/automation-flags")).json.data, {
      autoSendOrderAcknowledgment: false,
      autoSendDeliveryReceiptOnApproval: false,
      autoSendArrivalReceiptOnApproval: false,
    });
    await settings({ autoSendDeliveryReceiptOnApproval: true });
    assert.equal((await asSales("/api/v1/firms/automation-flags")).json.data.autoSendDeliveryReceiptOnApproval, true);
  });

  it("queues an acknowledgment at conversion only with the flag on, and only once", async () => {
    const order = store().get("Order", partlyDeliveredOrder)!;
    assert.deepEqual(queueAutomatedAcknowledgment(context(), FIRM, order, adminUser), { queued: false, reason: "not-automated" });
    await settings({ autoSendOrderAcknowledgment: true });
    const outcome = queueAutomatedAcknowledgment(context(), FIRM, order, adminUser);
    assert.equal(outcome.queued, true);
    assert.equal(queued("OrderAcknowledgmentQueue", "orderId", partlyDeliveredOrder)[0]!.emailAccountId, firmMailAccount);
    assert.equal((store().get("Order", partlyDeliveredOrder)!.acknowledgmentSent as any).status, "QUEUED");
    assert.deepEqual(queueAutomatedAcknowledgment(context(), FIRM, order, adminUser), { queued: false, reason: "already-handled" });
  });

  it("queues a receipt at approval with the flag on, and leaves it on the list when no account or recipient is allowed", async () => {
    await settings({ autoSendDeliveryReceiptOnApproval: true });
    setPolicy("deliveryReceiptSend", noAccountRule);
    const entry = store().get("DeliveryEntry", partlyDeliveredEntry)!;
    assert.deepEqual(queueAutomatedReceipt(context(), FIRM, entry, adminUser), { queued: false, reason: "no-account" });
    setPolicy("deliveryReceiptSend", { mode: "firm-any", fixedAccountId: null, allowedFirmAccountIds: [firmMailAccount], allowPersonal: false });
    setReceiptRecipient("fixed", "");
    assert.deepEqual(queueAutomatedReceipt(context(), FIRM, entry, adminUser), { queued: false, reason: "no-recipient" });
    assert.ok((await listedIds(RECEIPT)).includes(partlyDeliveredEntry));

    await standIn.reset();
    await settings({ autoSendDeliveryReceiptOnApproval: true });
    assert.equal(queueAutomatedReceipt(context(), FIRM, entry, adminUser).queued, true);
    assert.ok(!(await listedIds(RECEIPT)).includes(partlyDeliveredEntry));
    const returned = store().get("DeliveryEntry", deletedOrderReturn)!;
    assert.deepEqual(queueAutomatedReceipt(context(), FIRM, returned, adminUser), { queued: false, reason: "already-handled" });
  });
});

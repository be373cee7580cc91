import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { ApiError } from "../src/http/api-error.ts";
import { requireEnquiryNotQueued } from "../src/sales/enquiry-queue-lock.ts";
import { netUnitPrice, sumInclTax, sumNet } from "@vornhal/model/records/enquiryAmounts";
import { customerPoFile, lostEnquiry, pendingEnquiry, poArrivedEnquiry, queuedEnquiry, regretEnquiry, submittedEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const markLost = "/api/v1/records/enquiry/mark-lost";
const reopenLost = "/api/v1/records/enquiry/reopen-lost";
const unqueue = "/api/v1/records/enquiry/unqueue";
const deleteEnquiry = "/api/v1/records/enquiry/delete";
const convert = "/api/v1/orders/convert-from-enquiry";

const enquiry = (id: string) => standIn.view("enquiry", id);
const ofEnquiry = (kind: string, id: string) => store().findAll(kind, (record) => record.enquiryId === id);

describe("enquiry states", () => {
  it("marks a submitted enquiry lost and reopens it, each a revision in the edit log", async () => {
    const lost = await asAdmin(markLost, { _id: submittedEnquiry });
    assert.equal(lost.status, 200);
    assert.equal(lost.json.message, "Enquiry marked as lost.");
    assert.equal((await enquiry(submittedEnquiry)).currentStatus, "lost");

    const reopened = await asAdmin(reopenLost, { _id: submittedEnquiry });
    assert.equal(reopened.json.message, "Enquiry reopened as submitted.");
    const after = await enquiry(submittedEnquiry);
    assert.equal(after.currentStatus, "submitted");
    assert.equal(after.currentVersion, 4);
    const logs = ofEnquiry("EnquiryEditLogs", submittedEnquiry).filter((log) => Number(log.version) >= 2);
    assert.deepEqual(
      logs.map((log: any) => [log.version, log.oldSnapshot.currentStatus, log.newSnapshot.currentStatus]),
      [
        [2, "submitted", "lost"],
        [3, "lost", "submitted"],
      ],
    );
  });

  it("refuses each operation from a state that does not allow it and changes nothing", async () => {
    const cases: Array<[string, string, Record<string, string>, RegExp]> = [
      ["mark-lost of a pending enquiry", markLost, { _id: pendingEnquiry }, /Only a submitted enquiry/],
      ["mark-lost of a lost enquiry", markLost, { _id: lostEnquiry }, /Only a submitted enquiry/],
      ["reopen of a submitted enquiry", reopenLost, { _id: submittedEnquiry }, /Only a lost enquiry/],
      ["reopen of a regret enquiry", reopenLost, { _id: regretEnquiry }, /Only a lost enquiry/],
      ["unqueue of an enquiry not queued", unqueue, { _id: submittedEnquiry }, /not queued/],
      ["convert of a submitted enquiry", convert, { enquiryId: submittedEnquiry }, /purchase order has arrived/],
    ];
    for (const [label, path, body, message] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 409, label);
      assert.equal(reply.json.code, "INVALID_ENQUIRY_STATE", label);
      assert.match(reply.json.message, message, label);
    }
    assert.deepEqual(
      await Promise.all([pendingEnquiry, lostEnquiry, submittedEnquiry, regretEnquiry].map(async (id) => (await enquiry(id)).currentStatus)),
      ["pending", "lost", "submitted", "regret"],
    );
    assert.equal(store().findAll("Order", (order) => order.enquiryId !== undefined).length, 0);
  });

  it("answers 400 for a malformed id and 404 for an unknown enquiry or another firm's", async () => {
    assert.equal((await asAdmin(markLost, { _id: "nope" })).status, 400);
    assert.equal((await asAdmin(deleteEnquiry, {})).status, 400);
    assert.equal((await asAdmin(convert, { enquiryId: "65a1c0de0000000000000eff" })).status, 404);
    const { _id, firmId: _firmId, ...fields } = store().get("Enquiry", submittedEnquiry)!;
    const foreign = store().insert("Enquiry", { ...fields, firmId: "65a1c0de00000000000000ff" });
    assert.equal((await asAdmin(deleteEnquiry, { _id: foreign._id })).status, 404);
    assert.equal((await asAdmin(markLost, { _id: foreign._id })).status, 404);
    assert.equal(store().get("Enquiry", foreign._id)?.currentStatus, "submitted");
  });
});

describe("rights", () => {
  it("refuses the sales user every lifecycle operation with 403", async () => {
    const cases: Array<[string, Record<string, string>]> = [
      [markLost, { _id: submittedEnquiry }],
      [reopenLost, { _id: lostEnquiry }],
      [unqueue, { _id: queuedEnquiry }],
      [deleteEnquiry, { _id: pendingEnquiry }],
      [convert, { enquiryId: poArrivedEnquiry }],
    ];
    for (const [path, body] of cases) {
      const reply = await asSales(path, body);
      assert.equal(reply.status, 403, path);
    }
    assert.equal((await enquiry(queuedEnquiry)).isQueued, true);
    assert.ok(await enquiry(pendingEnquiry));
    assert.equal(store().findAll("Order", (order) => order.enquiryId !== undefined).length, 0);
  });
});

describe("the queue lock", () => {
  it("refuses changes to a queued enquiry for everyone until it is unqueued", async () => {
    const queued = store().get("Enquiry", queuedEnquiry)!;
    assert.throws(
      () => requireEnquiryNotQueued(queued),
      (error: unknown) => error instanceof ApiError && error.status === 409 && error.code === "ENQUIRY_QUEUED",
    );
    const reply = await asAdmin(unqueue, { _id: queuedEnquiry });
    assert.equal(reply.json.message, "Enquiry unqueued.");
    const unlocked = await enquiry(queuedEnquiry);
    assert.equal(unlocked.isQueued, false);
    assert.equal(unlocked.queuedBy, undefined);
    assert.doesNotThrow(() => requireEnquiryNotQueued(store().get("Enquiry", queuedEnquiry)!));
  });
});

describe("delete", () => {
  it("removes the enquiry with its edit logs, quotation drafts and queued mails, and nothing of other enquiries", async () => {
    for (const kind of ["EnquiryEditLogs", "QuotationDraft", "QuotationQueue"]) assert.equal(ofEnquiry(kind, submittedEnquiry).length, 1, kind);
    const reply = await asAdmin(deleteEnquiry, { _id: submittedEnquiry });
    assert.equal(reply.json.message, "Enquiry deleted.");
    assert.equal((await asAdmin("/api/v1/records/enquiry/view", { type: "id", value: submittedEnquiry })).status, 404);
    for (const kind of ["EnquiryEditLogs", "QuotationDraft", "QuotationQueue"]) assert.equal(ofEnquiry(kind, submittedEnquiry).length, 0, kind);
    assert.equal(ofEnquiry("QuotationDraft", queuedEnquiry).length, 1);
    assert.equal((await asAdmin(deleteEnquiry, { _id: submittedEnquiry })).status, 404);
  });
});

describe("convert to a sales order", () => {
  it("refuses while the purchase order flag is unset, even with the status poArrived", async () => {
    store().update("Enquiry", poArrivedEnquiry, { po: { hasPoArrived: false } });
    const reply = await asAdmin(convert, { enquiryId: poArrivedEnquiry });
    assert.equal(reply.status, 409);
    assert.equal(store().findAll("Order", (order) => order.enquiryId !== undefined).length, 0);
  });

  it("creates one order carrying the lines, charges, documents and the universal note", async () => {
    const charges = [
      { charge: "65a1c0de0000000000000e31", title: "Freight", amount: 500, taxRateInPercentage: 18, allowNegative: false, remark: "" },
    ];
    store().update("Enquiry", poArrivedEnquiry, { additionalCharges: charges, attachments: [customerPoFile] });
    const reply = await asAdmin(convert, { enquiryId: poArrivedEnquiry });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "Enquiry converted to a sales order.");

    const source = store().get("Enquiry", poArrivedEnquiry)!;
    const order = store().get("Order", reply.json.data.orderId)!;
    assert.equal(order.originalEnquiryId, poArrivedEnquiry);
    assert.equal(order.idOfCustomer, source.idOfCustomer);
    const lines = order.products as Array<Record<string, unknown>>;
    // Each line is the enquiry's under an id of its own, linked to the enquiry line it came from, its discount settled into the rate.
    assert.deepEqual(
      lines.map(({ _id, ...line }) => line),
      (source.products as Array<Record<string, unknown>>).map(({ _id, ...line }) => ({
        ...line,
        pricePerUnit: netUnitPrice({ pricePerUnit: line.pricePerUnit, discountInPercentage: line.discountInPercentage }),
        discountInPercentage: 0,
        sourceEnquiryProductOid: _id,
      })),
    );
    assert.ok(lines.every((line) => typeof line._id === "string" && line._id !== line.sourceEnquiryProductOid));
    assert.deepEqual(order.additionalCharges, charges);
    assert.deepEqual(order.attachments, [customerPoFile]);
    assert.deepEqual((order.po as { poDocuments: string[] }).poDocuments, [customerPoFile]);
    assert.equal(order.isDelivered, false);
    const [note] = store().findAll("OrderNote", (record) => record.orderId === order._id);
    assert.match(String(note?.carriedHtml), /site gate 2/);

    const again = await asAdmin(convert, { enquiryId: poArrivedEnquiry });
    assert.equal(again.status, 409);
    assert.equal(again.json.code, "ALREADY_CONVERTED");
    assert.equal(store().findAll("Order", (order) => order.enquiryId !== undefined).length, 1);
  });

  it("keeps the quoted discounts: the order is worth what the enquiry quoted", async () => {
    const [pump, pipe] = store().get("Enquiry", poArrivedEnquiry)!.products as Array<Record<string, unknown>>;
    const quoted = [
      { ...pump, quantity: 5, pricePerUnit: 12500, discountInPercentage: 5, taxRateInPercentage: 18 },
      { ...(pipe ?? pump), _id: "65a1c0de0000000000000e77", quantity: 120, pricePerUnit: 850, discountInPercentage: 0, taxRateInPercentage: 18 },
    ];
    store().update("Enquiry", poArrivedEnquiry, { products: quoted });
    const reply = await asAdmin(convert, { enquiryId: poArrivedEnquiry });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const viewed = (await asAdmin("/api/v1/orders/view-one", { orderId: reply.json.data.orderId })).json.data.products;
    assert.deepEqual(
      viewed.map((line: Record<string, unknown>) => line.pricePerUnit),
      [11875, 850],
    );
    assert.equal(sumNet(viewed), 161375);
    assert.equal(sumInclTax(viewed), sumInclTax(quoted));
  });
});

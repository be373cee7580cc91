import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  analyticsEvent,
  deccan,
  deccanContact,
  firmMailAccount,
  msp25,
  msPipes,
  salesUser,
  tataSteel,
  westernTube,
  westernTubePurchase,
  westernTubeSales,
} from "./support/seed-ids.ts";
import type { StoredRecord } from "../src/store/record-store.ts";
import { firmCalendarDayOf } from "../src/util/firm-day.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const cartApi = (path: string) => `/api/v1/procurement/${path}`;
const addLine = (suppliers: Array<[string, string]>, quantity = 4) =>
  asAdmin(cartApi("cart/add-line"), {
    idOfProductCode: msp25,
    productHeadId: msPipes,
    makes: [tataSteel],
    quantity,
    description: "<p>Heavy class</p>",
    suppliers: suppliers.map(([supplierId, supplierContactPersonId]) => ({ supplierId, supplierContactPersonId })),
  });

const cartView = async () => (await asAdmin(cartApi("cart/view"), {})).json.data;
const release = (eventId: string) => asAdmin(cartApi("event/release"), { eventId, emailAccountId: firmMailAccount });
const queueOf = (eventId: string) => store().findAll("VendorDispatchQueue", (entry) => entry.eventId === eventId);
const invitationsOf = (eventId: string) => store().findAll("VendorInvitation", (invitation) => invitation.eventId === eventId);

/** A cart of two lines for three contacts, in this order: Western Tube sales, Western Tube purchase, Deccan. */
async function threeVendorCart(): Promise<string> {
  await addLine([
    [westernTube, westernTubeSales],
    [westernTube, westernTubePurchase],
  ]);
  await addLine(
    [
      [deccan, deccanContact],
      [westernTube, westernTubeSales],
    ],
    9,
  );
  return (await cartView()).eventId;
}

describe("RFQ cart", () => {
  it("answers null without a draft, then the draft grouped by vendor in cart order", async () => {
    assert.equal((await asAdmin(cartApi("cart/view"), {})).json.data, null);
    await threeVendorCart();
    const view = await cartView();
    assert.equal(view.lineItemCount, 2);
    assert.equal(view.closingDate, null);
    assert.equal(view.defaultRfqClosingDays, 7, "the seeded user default");
    assert.deepEqual(
      view.suppliers.map((row: { supplierName: string; lines: Array<{ quantity: number; unitName: string; makes: unknown }> }) => [
        row.supplierName,
        row.lines.map((line) => line.quantity),
      ]),
      [
        ["Western Tube Company", [4, 9]],
        ["Western Tube Company", [4]],
        ["Deccan Steel Traders", [9]],
      ],
    );
    assert.ok(view.suppliers[0].lines[0].unitName, "the unit is named");
    assert.deepEqual(view.suppliers[0].lines[0].makes, [{ name: "Tata Steel" }]);
  });

  it("sets and clears a future closing date only", async () => {
    const eventId = await threeVendorCart();
    const update = (closingDate: number | null) => asAdmin(cartApi("event/update"), { eventId, patch: { closingDate } });
    const past = await update(Date.now() - 30_000);
    assert.equal(past.status, 400);
    assert.equal(past.json.message, "Closing date must be in the future.");
    const future = Date.now() + 86_400_000;
    assert.equal((await update(future)).status, 200);
    assert.equal((await cartView()).closingDate, future);
    assert.equal((await update(null)).status, 200);
    assert.equal((await cartView()).closingDate, null);
  });

  it("drops a vendor with its last line, and a line once no vendor asks for it", async () => {
    const eventId = await threeVendorCart();
    const [sales, purchase, deccanRow] = (await cartView()).suppliers;
    const remove = (invitationId: string, lineItemId: string) =>
      asAdmin(cartApi("cart/remove-line-for-supplier"), { eventId, invitationId, lineItemId });
    assert.equal((await remove(purchase.invitationId, purchase.lines[0].lineItemId)).status, 200);
    assert.equal((await remove(deccanRow.invitationId, deccanRow.lines[0].lineItemId)).status, 200);
    const after = await cartView();
    assert.deepEqual(
      after.suppliers.map((row: { invitationId: string }) => row.invitationId),
      [sales.invitationId],
    );
    assert.equal(after.lineItemCount, 2, "Western Tube sales still asks for both lines");
    assert.equal((await remove(sales.invitationId, deccanRow.lines[0].lineItemId)).status, 200);
    assert.equal((await cartView()).lineItemCount, 1);
    assert.equal((await remove(deccanRow.invitationId, deccanRow.lines[0].lineItemId)).status, 404, "a removed vendor is gone");
  });

  it("stores each vendor's extra addresses checked, once each without case, and answers them at the top level", async () => {
    const eventId = await threeVendorCart();
    const { invitationId } = (await cartView()).suppliers[0];
    const save = (overrideCc: string[], overrideBcc: string[] = []) =>
      asAdmin(cartApi("cart/save-supplier-recipients"), { eventId, invitationId, overrideCc, overrideBcc });
    const saved = await save([" A@X.COM ", "a@x.com", "b@y.in"], ["c@z.org"]);
    assert.equal(saved.json.success, true);
    assert.deepEqual([saved.json.overrideCc, saved.json.overrideBcc], [["A@X.COM", "b@y.in"], ["c@z.org"]]);
    const tooMany = Array.from({ length: 51 }, (_, index) => `p${index}@x.com`);
    for (const [label, reply] of [
      ["invalid", await save(["a@b"])],
      ["51 addresses", await save(tooMany)],
    ] as const)
      assert.equal(reply.status, 400, label);
    const info = (await asAdmin(cartApi("personalisation/recipient-info"), { eventId, invitationId })).json.data;
    assert.deepEqual([info.invitationCc, info.invitationBcc, info.ccList, info.bccList], [["A@X.COM", "b@y.in"], ["c@z.org"], [], []]);
  });

  it("releases with one RFQ number lettered in cart order, a PDF and a hashed link per vendor", async () => {
    const eventId = await threeVendorCart();
    const [firstRow] = (await cartView()).suppliers;
    await asAdmin(cartApi("cart/save-supplier-recipients"), {
      eventId,
      invitationId: firstRow.invitationId,
      overrideCc: ["extra@partner.in"],
      overrideBcc: [],
    });
    const reply = await release(eventId);
    assert.equal(reply.status, 200);
    assert.deepEqual([reply.json.data.queued.length, reply.json.data.skipped.length], [3, 0]);

    // The seed's RFQs are numbered up to 00008: the first release takes the next number, and the event keeps it as its own.
    const year = firmCalendarDayOf(Date.now()).year;
    const invitations = invitationsOf(eventId).sort((a, b) => Number(a.letterIndex) - Number(b.letterIndex));
    assert.deepEqual(
      invitations.map((invitation) => invitation.rfqNoString),
      ["A", "B", "C"].map((letter) => `${year}-00009-${letter}`),
    );
    assert.equal(store().get("SourcingEvent", eventId)!.eventNo, `${year}-00009`);
    const queue = queueOf(eventId);
    assert.equal(queue.length, 3);
    for (const invitation of invitations) {
      const entry = queue.find((queued) => queued._id === invitation.dispatchQueueId)!;
      assert.equal(entry.status, "QUEUED");
      const token = /quotation-fill\?token=([\w-]+)/.exec(String(entry.body))![1]!;
      assert.match(String(invitation.tokenHash), /^[0-9a-f]{64}$/);
      assert.ok(!JSON.stringify(invitation).includes(token), "the token itself is not stored on the invitation");
      assert.ok(!JSON.stringify(reply.json).includes(token), "no reply carries the token");
      const pdf = store().get("FileUpload", String(entry.pdfFileId))!;
      assert.equal(
        Buffer.from(pdf.bytes as Uint8Array)
          .subarray(0, 5)
          .toString(),
        "%PDF-",
      );
    }
    assert.deepEqual(queue.find((entry) => entry.vendorInvitationId === firstRow.invitationId)!.cc, ["extra@partner.in"]);
    assert.equal(store().get("SourcingEvent", eventId)!.currentStatus, "released");
    assert.equal((await asAdmin(cartApi("cart/view"), {})).json.data, null, "the released cart is no longer open");

    // The next cart takes the next number.
    await addLine([[deccan, deccanContact]]);
    const next = (await cartView()).eventId;
    await release(next);
    assert.equal(invitationsOf(next)[0]!.rfqNoString, `${year}-00010-A`);
  });

  it("skips a contact without a valid address and refuses a past closing date or a bad account", async () => {
    const eventId = await threeVendorCart();
    store().update("SupplierContactPerson", deccanContact, { email: "no-address" });
    store().update("SourcingEvent", eventId, { closingDate: Date.now() - 1000 });
    assert.equal((await release(eventId)).status, 409);
    store().update("SourcingEvent", eventId, { closingDate: null });
    assert.equal((await asAdmin(cartApi("event/release"), { eventId, emailAccountId: "65a1c0de00000000000fffff" })).status, 403);
    assert.equal(queueOf(eventId).length, 0, "a refused release queues nothing");
    const reply = await release(eventId);
    assert.deepEqual(
      reply.json.data.skipped.map((vendor: { supplierName: string }) => vendor.supplierName),
      ["Deccan Steel Traders"],
    );
    assert.equal(queueOf(eventId).length, 2);
  });

  it("mails no vendor that was closed or deleted before release", async () => {
    const eventId = await threeVendorCart();
    const [sales, purchase, deccanRow] = (await cartView()).suppliers;
    store().update("VendorInvitation", purchase.invitationId, { status: "cancelled" });
    store().update("VendorInvitation", deccanRow.invitationId, { deleted: true });
    const reply = await release(eventId);
    assert.deepEqual(
      reply.json.data.skipped.map((vendor: { invitationId: string; reason: string }) => [vendor.invitationId, vendor.reason]),
      [
        [purchase.invitationId, "This vendor is closed."],
        [deccanRow.invitationId, "This vendor is closed."],
      ],
    );
    assert.deepEqual(
      queueOf(eventId).map((entry) => entry.vendorInvitationId),
      [sales.invitationId],
    );
  });

  it("keeps the RFQ's and each vendor's files, changeable only before release, and sends them with the mails", async () => {
    const eventId = await threeVendorCart();
    const [firstRow] = (await cartView()).suppliers;
    const upload = async (kind: string, id: string) => {
      const form = new FormData();
      form.append("id", id);
      form.append("files", new Blob(["%PDF-1.4 drawing"], { type: "application/pdf" }), "drawing.pdf");
      return (await fetch(`${standIn.fx.url}/api/v1/records/${kind}/attachments/add`, { method: "POST", body: form, headers: standIn.admin })).status;
    };
    assert.equal(await upload("sourcing-event", eventId), 200);
    assert.equal(await upload("vendor-invitation", firstRow.invitationId), 200);
    await release(eventId);
    const entry = queueOf(eventId).find((queued) => queued.vendorInvitationId === firstRow.invitationId)!;
    assert.equal((entry.attachments as string[]).length, 2);
    assert.equal(await upload("sourcing-event", eventId), 409);
    assert.equal(await upload("vendor-invitation", firstRow.invitationId), 409);
  });

  it("moves each vendor mail through the queue control, and a sent one marks its vendor emailed", async () => {
    const eventId = await threeVendorCart();
    await release(eventId);
    const [first, second] = queueOf(eventId) as [StoredRecord, StoredRecord];
    const control = (queueId: string, body: Record<string, unknown>) => standIn.fx.post("/__test/quotation-queue-status", { queueId, ...body });
    const invitationOf = (entry: StoredRecord) => store().get("VendorInvitation", String(entry.vendorInvitationId))!;

    assert.equal((await control(first._id, { status: "PROCESSING" })).status, 200);
    assert.deepEqual(
      [store().get("VendorDispatchQueue", first._id)!.status, store().get("VendorDispatchQueue", first._id)!.currentAttempt],
      ["PROCESSING", 1],
    );
    assert.equal(invitationOf(first).status, "invited", "a mail in flight is not sent yet");

    await control(second._id, { status: "FAILED", currentAttempt: 3, lastError: "Mailbox full" });
    const failed = store().get("VendorDispatchQueue", second._id)!;
    assert.deepEqual([failed.status, failed.currentAttempt, failed.lastError, failed.sentAt], ["FAILED", 3, "Mailbox full", null]);
    assert.equal(invitationOf(second).status, "invited");

    await control(first._id, { status: "SUCCESS" });
    const sent = store().get("VendorDispatchQueue", first._id)!;
    assert.equal(sent.status, "SUCCESS");
    assert.equal(typeof sent.sentAt, "number");
    assert.equal(invitationOf(first).status, "emailed");
    assert.equal(invitationOf(first).lastEmailSentAt, sent.sentAt);
    assert.equal((await control(first._id, { status: "DONE" })).status, 400, "an unknown status is refused");
  });

  it("lets a sender without the cart right set the closing date the send asks for, and nothing else of the cart", async () => {
    const eventId = await threeVendorCart();
    const permissions = store().get("User", salesUser)!.permissions as Record<string, unknown>;
    store().update("User", salesUser, { permissions: { ...permissions, procurement: { viewCart: true, sendEnquiryToSupplier: true } } });
    const closingDate = Date.now() + 7 * 86_400_000;
    assert.equal((await asSales(cartApi("event/update"), { eventId, patch: { closingDate } })).status, 200);
    assert.equal((await cartView()).closingDate, closingDate);
    const [row] = (await cartView()).suppliers;
    const remove = await asSales(cartApi("cart/remove-line-for-supplier"), {
      eventId,
      invitationId: row.invitationId,
      lineItemId: row.lines[0].lineItemId,
    });
    assert.equal(remove.status, 403);
  });

  it("refuses the sales user and a released event", async () => {
    const eventId = await threeVendorCart();
    for (const path of ["cart/view", "event/release", "cart/save-supplier-recipients", "event/update"]) {
      assert.equal((await asSales(cartApi(path), { eventId, patch: { closingDate: null } })).status, 403, path);
    }
    assert.equal((await asAdmin(cartApi("event/update"), { eventId: analyticsEvent, patch: { closingDate: null } })).status, 409);
  });
});

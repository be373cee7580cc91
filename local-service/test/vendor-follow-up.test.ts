import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  analyticsEvent,
  deccanInvitation,
  easternInvitation,
  firmMailAccount,
  followUpKonkanInvitation,
  followUpKonkanRfqMail,
  followUpEvent,
  followUpMalwaInvitation,
  msp25,
  msPipes,
  pumps,
  konkanContact,
  malwaTube,
} from "./support/seed-ids.ts";
import { fetchFile } from "./support/fetch-file.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/vendor-followup/${path}`;
const unknownId = "65a1c0de000000000000ffff";

const list = async (body: Record<string, unknown> = {}) => {
  const reply = await asAdmin(api("list"), { filters: {}, skip: 0, limit: 10, ...body });
  assert.equal(reply.status, 200);
  return reply.json.data as { items: Array<Record<string, any>>; nextSkip: number; hasMore: boolean };
};
const listedIds = async (filters: unknown) => (await list({ filters })).items.map((item) => item._id);
const bulkSend = (vendorInvitationIds: string[], emailAccountId = firmMailAccount) =>
  asAdmin(api("bulk-send"), { vendorInvitationIds, emailAccountId });
const markSent = (queueId: string) => standIn.fx.post("/__test/quotation-queue-status", { queueId, status: "SUCCESS" });
const followUpsOf = (invitationId: string) =>
  store().findAll("VendorDispatchQueue", (entry) => entry.vendorInvitationId === invitationId && entry.sendType === "followup");

describe("vendor follow-up list", () => {
  it("lists the emailed vendors of open RFQs with their lines and mail dates, and drops quoted and closed ones", async () => {
    const { items } = await list();
    assert.deepEqual(
      items.map((item) => item._id),
      [followUpKonkanInvitation, followUpMalwaInvitation],
      "the seeded RFQ's quoted and declining vendors are not listed",
    );
    const malwa = items[1]!;
    assert.deepEqual(Object.keys(malwa).sort(), [
      "_id",
      "eventId",
      "eventNo",
      "followupSendDates",
      "lastEmailSentAt",
      "nameOfContactPerson",
      "nameOfSupplier",
      "products",
      "releasedAt",
      "rfqNoFormatted",
    ]);
    assert.equal(malwa.nameOfSupplier, "Malwa Tube Mills");
    assert.equal(malwa.nameOfContactPerson, "Pooja Jain");
    assert.deepEqual(
      malwa.products.map((line: { nameOfProductCode: string; quantity: number }) => [line.nameOfProductCode, line.quantity]),
      [
        ["MSP-50NB-MEDIUM", 60],
        ["MSP-25NB-HEAVY", 40],
      ],
    );
    assert.equal(malwa.rfqNoFormatted, "2026-00008-B");
    assert.equal(
      malwa.lastEmailSentAt,
      store().get("VendorDispatchQueue", store().get("VendorInvitation", followUpMalwaInvitation)!.dispatchQueueId as string)!.sentAt,
    );
    assert.deepEqual(malwa.followupSendDates, []);

    store().update("VendorInvitation", followUpKonkanInvitation, { status: "quoted" });
    assert.deepEqual(await listedIds({}), [followUpMalwaInvitation]);
    assert.equal((await asAdmin("/api/v1/procurement/event/close", { eventId: followUpEvent })).status, 200);
    assert.deepEqual(await listedIds({}), []);
  });

  it("counts a follow-up only once it is sent, as the newest mail date", async () => {
    assert.equal((await bulkSend([followUpKonkanInvitation])).status, 200);
    const [followUp] = followUpsOf(followUpKonkanInvitation);
    const before = (await list()).items[0]!;
    assert.deepEqual(before.followupSendDates, [], "queued but not sent");

    await markSent(followUp!._id);
    const sentAt = store().get("VendorDispatchQueue", followUp!._id)!.sentAt;
    const after = (await list()).items[0]!;
    assert.deepEqual([after.followupSendDates, after.lastEmailSentAt], [[sentAt], sentAt]);
  });

  it("narrows by each known filter key and ignores any other", async () => {
    const cases: Array<[string, unknown, string[]]> = [
      ["supplier", { supplierId: malwaTube }, [followUpMalwaInvitation]],
      ["contact person", { supplierContactPersonId: konkanContact }, [followUpKonkanInvitation]],
      ["product code on a second line", { productCodeId: msp25 }, [followUpMalwaInvitation]],
      ["product head", { productHeadId: msPipes }, [followUpKonkanInvitation, followUpMalwaInvitation]],
      ["product head no line has", { productHeadId: pumps }, []],
      ["unknown keys", { status: "quoted", supplierName: "Nobody", eventId: analyticsEvent }, [followUpKonkanInvitation, followUpMalwaInvitation]],
      ["unset values and no filters object", null, [followUpKonkanInvitation, followUpMalwaInvitation]],
      ["empty and null values", { supplierId: "", productCodeId: null }, [followUpKonkanInvitation, followUpMalwaInvitation]],
      ["supplier and another's contact", { supplierId: malwaTube, supplierContactPersonId: konkanContact }, []],
    ];
    for (const [name, filters, expected] of cases) assert.deepEqual(await listedIds(filters), expected, name);
    assert.equal((await asAdmin(api("list"), { filters: { supplierId: 11 } })).status, 400);
  });

  it("pages with nextSkip and hasMore, at most 50 a page", async () => {
    assert.deepEqual(await list({ limit: 1 }), { items: [(await list()).items[0]], nextSkip: 1, hasMore: true });
    const last = await list({ skip: 1, limit: 1 });
    assert.deepEqual([last.items.map((item) => item._id), last.nextSkip, last.hasMore], [[followUpMalwaInvitation], 2, false]);
    const beyond = await list({ skip: 5 });
    assert.deepEqual([beyond.items, beyond.nextSkip, beyond.hasMore], [[], 5, false]);
    assert.equal((await asAdmin(api("list"), { filters: {}, skip: 0, limit: 51 })).status, 400);
  });
});

describe("vendor follow-up history and first RFQ mail", () => {
  it("gives the invitation's follow-ups newest first, without bodies, with the sending address and RFQ PDF", async () => {
    await bulkSend([followUpKonkanInvitation]);
    await bulkSend([followUpKonkanInvitation]);
    const [older, newer] = followUpsOf(followUpKonkanInvitation);
    await markSent(older!._id);
    store().update("VendorDispatchQueue", newer!._id, { approvedAt: Number(store().get("VendorDispatchQueue", older!._id)!.sentAt) + 60_000 });

    const reply = await asAdmin(api("history"), { vendorInvitationId: followUpKonkanInvitation });
    assert.equal(reply.status, 200);
    const { items } = reply.json.data;
    assert.deepEqual(
      items.map((entry: { _id: string }) => entry._id),
      [newer!._id, older!._id],
    );
    for (const entry of items) {
      assert.equal("body" in entry, false);
      assert.equal(entry.sendType, "followup");
      assert.equal(entry.emailAccountId.emailAddress, "quotes@demo-traders.example");
      assert.equal(entry.pdfFileId.filename, "RFQ 2026-00008-A.pdf");
    }
    const none = await asAdmin(api("history"), { vendorInvitationId: followUpMalwaInvitation });
    assert.deepEqual(none.json.data.items, []);
  });

  it("gives the first RFQ mail that was sent, or null when none was", async () => {
    const first = (await asAdmin(api("latest-rfq"), { vendorInvitationId: followUpKonkanInvitation })).json.data.item;
    assert.deepEqual([first._id, first.status, first.sendType, "body" in first], [followUpKonkanRfqMail, "SUCCESS", "invitation", false]);
    assert.equal(first.pdfFileId.mimeType, "application/pdf");

    const pdf = await fetchFile(`${standIn.fx.url}/api/v1/procurement/vendor-dispatch-queue/download-file`, standIn.admin, {
      queueId: first._id,
      fileId: first.pdfFileId._id,
      download: false,
    });
    assert.deepEqual([pdf.status, pdf.type], [200, "application/pdf"]);

    for (const vendorInvitationId of [easternInvitation, deccanInvitation]) {
      assert.equal((await asAdmin(api("latest-rfq"), { vendorInvitationId })).json.data.item, null, "no RFQ mail was sent");
    }
  });

  it("answers 404 for an unknown vendor and 400 without one", async () => {
    for (const path of ["history", "latest-rfq"]) {
      assert.equal((await asAdmin(api(path), { vendorInvitationId: unknownId })).status, 404, path);
      assert.equal((await asAdmin(api(path), {})).status, 400, path);
    }
  });
});

describe("vendor follow-up rights and bulk send", () => {
  it("refuses the reads and the send to users without the rights", async () => {
    const body = { vendorInvitationId: followUpKonkanInvitation, filters: {}, skip: 0, limit: 10 };
    const newhire = await standIn.fx.session("newhire");
    for (const path of ["list", "history", "latest-rfq"]) {
      assert.equal((await asSales(api(path), body)).status, 403, `sales ${path}`);
      assert.equal((await standIn.fx.post(api(path), body, { sessiontoken: newhire.token })).status, 403, `newhire ${path}`);
    }
    const send = { vendorInvitationIds: [followUpKonkanInvitation], emailAccountId: firmMailAccount };
    assert.equal((await standIn.fx.post(api("bulk-send"), send, { sessiontoken: newhire.token })).status, 403);
    assert.equal(followUpsOf(followUpKonkanInvitation).length, 0);
  });

  it("queues the eligible vendors and lists the others as skipped, at the reply's top level", async () => {
    const reply = await bulkSend([followUpKonkanInvitation, followUpMalwaInvitation, deccanInvitation, unknownId, followUpKonkanInvitation]);
    assert.equal(reply.status, 200);
    assert.equal(reply.json.queued, 2);
    assert.deepEqual(
      reply.json.skipped.map((entry: { vendorInvitationId: string }) => entry.vendorInvitationId),
      [deccanInvitation, unknownId],
    );
    for (const entry of reply.json.skipped) assert.equal(typeof entry.reason, "string");
    assert.deepEqual([followUpsOf(followUpKonkanInvitation).length, followUpsOf(followUpMalwaInvitation).length], [1, 1]);
  });

  it("refuses an account the policy does not allow for vendor follow-ups and queues nothing", async () => {
    const reply = await bulkSend([followUpKonkanInvitation, followUpMalwaInvitation], unknownId);
    assert.equal(reply.status, 403);
    assert.equal(followUpsOf(followUpKonkanInvitation).length + followUpsOf(followUpMalwaInvitation).length, 0);
  });
});

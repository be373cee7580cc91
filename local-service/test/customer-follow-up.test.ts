import assert from "node:assert/strict";
import { describe, it, mock } from "node:test";
import {
  customerPoFile,
  deliveredQuotation,
  deliveredQuotationPdf,
  firmMailAccount,
  poArrivedEnquiry,
  submittedEnquiry,
  filedEnquiry,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const LIST = "/api/v1/records/followup/list";
const BULK = "/api/v1/records/followup/bulk-send";
const HISTORY = "/api/v1/records/followup/history";
const LATEST = "/api/v1/records/followup/latest-quotation";
const FILE = "/api/v1/records/quotation-queue/download-file";

/** A queue item's file as the client fetches it: status and the first bytes. */
async function queueFile(body: Record<string, unknown>) {
  const res = await fetch(`${standIn.fx.url}${FILE}`, {
    method: "POST",
    headers: { "content-type": "application/json", ...standIn.admin },
    body: JSON.stringify(body),
  });
  return { status: res.status, text: Buffer.from(await res.arrayBuffer()).toString("latin1") };
}

const followUpsOf = (enquiryId: string) =>
  store().findAll("QuotationQueue", (entry) => entry.enquiryId === enquiryId && entry.sendType === "followup");

describe("customer follow-up list", () => {
  it("lists submitted enquiries with a sent quotation and no PO, pages with nextSkip and hasMore", async () => {
    const all = (await asAdmin(LIST, { skip: 0, limit: 10 })).json.data;
    const ids = all.items.map((item: { _id: string }) => item._id);
    assert.ok(ids.includes(submittedEnquiry));
    assert.ok(!ids.includes(poArrivedEnquiry));
    assert.equal(all.hasMore, false);
    const first = (await asAdmin(LIST, { skip: 0, limit: 1 })).json.data;
    assert.deepEqual([first.items.length, first.nextSkip, first.hasMore], [1, 1, ids.length > 1]);
  });
});

describe("customer follow-up bulk send", () => {
  it("queues one follow-up per awaiting enquiry and names the skipped ones", async () => {
    const reply = await asAdmin(BULK, { enquiryIds: [submittedEnquiry, filedEnquiry, poArrivedEnquiry], emailAccountId: firmMailAccount });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.data.queued, 2);
    assert.deepEqual(
      reply.json.data.skipped.map((entry: { enquiryId: string }) => entry.enquiryId),
      [poArrivedEnquiry],
    );
    const [followUp] = followUpsOf(submittedEnquiry);
    assert.equal(followUp?.status, "QUEUED");
    assert.equal(followUp?.parentQueueId, deliveredQuotation);
    assert.equal(followUpsOf(poArrivedEnquiry).length, 0);
    // Without a stored quotation mail the follow-up goes fresh to the contact person.
    const [fresh] = followUpsOf(filedEnquiry);
    assert.deepEqual([fresh?.to, fresh?.parentQueueId], [["vikram@aarav.example"], null]);
  });

  it("is refused without a follow-up or offer right, and from an account the policy does not allow", async () => {
    assert.equal((await asSales(BULK, { enquiryIds: [submittedEnquiry], emailAccountId: firmMailAccount })).status, 403);
    assert.equal((await asAdmin(BULK, { enquiryIds: [submittedEnquiry], emailAccountId: "65a1c0de000000000000ffff" })).status, 403);
    assert.equal(followUpsOf(submittedEnquiry).length, 0);
  });
});

describe("follow-up history, latest quotation and its files", () => {
  it("shows a failed attempt, and announces a sent follow-up to the firm", async () => {
    await asAdmin(BULK, { enquiryIds: [submittedEnquiry], emailAccountId: firmMailAccount });
    const [followUp] = followUpsOf(submittedEnquiry);
    const control = (body: Record<string, unknown>) => standIn.fx.post("/__test/quotation-queue-status", { queueId: followUp!._id, ...body });
    await control({ status: "FAILED", currentAttempt: 3, lastError: "SMTP timeout" });
    const [failed] = (await asAdmin(HISTORY, { enquiryId: submittedEnquiry })).json.data.items;
    assert.deepEqual(
      [failed.status, failed.currentAttempt, failed.lastError, failed.emailAccountId.emailAddress],
      ["FAILED", 3, "SMTP timeout", "quotes@demo-traders.example"],
    );

    const publish = mock.method(standIn.fx.service.context.sockets, "publishToFirm");
    await control({ status: "SUCCESS" });
    await control({ status: "SUCCESS" });
    assert.equal(publish.mock.callCount(), 1);
    const [firmId, event, payload] = publish.mock.calls[0]!.arguments as [string, string, { enquiryId: string }];
    assert.equal(event, `enquiry-followup:${firmId}`);
    assert.equal(payload.enquiryId, submittedEnquiry);
    publish.mock.restore();
  });

  it("gives the latest delivered quotation and serves only that queue item's files", async () => {
    const item = (await asAdmin(LATEST, { enquiryId: submittedEnquiry })).json.data.item;
    assert.equal(item._id, deliveredQuotation);
    assert.equal(item.pdfFileId._id, deliveredQuotationPdf);
    const own = await queueFile({ queueId: deliveredQuotation, fileId: deliveredQuotationPdf, download: true });
    assert.equal(own.status, 200);
    assert.match(own.text, /^%PDF-/);
    assert.equal((await queueFile({ queueId: deliveredQuotation, fileId: customerPoFile })).status, 404);
    assert.equal((await asAdmin(LATEST, { enquiryId: poArrivedEnquiry })).json.data.item, null);
  });
});

import assert from "node:assert/strict";
import { describe, it, mock } from "node:test";
import {
  analyticsEvent,
  deccan,
  deccanContact,
  deccanInvitation,
  firmMailAccount,
  msp25,
  msPipes,
  tataSteel,
  westernTube,
  westernTubeSales,
} from "./support/seed-ids.ts";
import { fetchFile } from "./support/fetch-file.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/${path}`;
const download = (path: string, body: unknown) => fetchFile(`${standIn.fx.url}${api(path)}`, standIn.admin, body);

/** A released RFQ to Deccan and Western Tube; answers the event and the two invitations in that order. */
async function releasedRfq() {
  await asAdmin(api("cart/add-line"), {
    idOfProductCode: msp25,
    productHeadId: msPipes,
    makes: [tataSteel],
    quantity: 4,
    description: "<p>Heavy class</p>",
    suppliers: [
      { supplierId: deccan, supplierContactPersonId: deccanContact },
      { supplierId: westernTube, supplierContactPersonId: westernTubeSales },
    ],
  });
  const eventId = (await asAdmin(api("cart/view"), {})).json.data.eventId as string;
  assert.equal((await asAdmin(api("event/release"), { eventId, emailAccountId: firmMailAccount })).status, 200);
  const invitationOf = (supplierId: string) =>
    store().find("VendorInvitation", (row) => row.eventId === eventId && row.supplierId === supplierId)!._id;
  return { eventId, deccanId: invitationOf(deccan), westernId: invitationOf(westernTube) };
}

const mailsOf = (invitationId: string) => store().findAll("VendorDispatchQueue", (entry) => entry.vendorInvitationId === invitationId);
const markSent = (queueId: string) => standIn.fx.post("/__test/quotation-queue-status", { queueId, status: "SUCCESS" });

/** A stored file of the demo firm whose record claims a type its bytes may not have. */
function storedFile(bytes: Uint8Array, mimeType: string, filename: string) {
  const firmId = store().get("VendorInvitation", deccanInvitation)!.firmId;
  return store().insert("FileUpload", { firmId, filename, mimeType, bytes, size: bytes.length })._id;
}

describe("vendor detail", () => {
  it("gives the vendor's lines with its quoted rates and tells whether a portal draft is open", async () => {
    const detail = async () =>
      (await asAdmin(api("event/vendor-detail"), { eventId: analyticsEvent, vendorInvitationId: deccanInvitation })).json.data;
    const before = await detail();
    assert.equal(before.supplier.name, "Deccan Steel Traders");
    assert.equal(before.contactPerson.displayName, "Mr. Ravi Reddy");
    assert.deepEqual(
      before.lineItems.map((line: { quoted: { rate: number } | null; unitName: string }) => [line.quoted?.rate, Boolean(line.unitName)]),
      [[405, true]],
    );
    assert.equal(before.invitation.quotation.submittedByName.length > 0, true);
    assert.equal(before.hasDraft, false);

    store().insert("SupplierQuotationDraft", { vendorInvitationId: deccanInvitation, eventId: analyticsEvent, draftData: { lines: [] } });
    assert.equal((await detail()).hasDraft, true);
  });

  it("is refused without the right to view placed enquiries, and for a vendor of another event", async () => {
    assert.equal((await asSales(api("event/vendor-detail"), { eventId: analyticsEvent, vendorInvitationId: deccanInvitation })).status, 403);
    const { eventId } = await releasedRfq();
    assert.equal((await asAdmin(api("event/vendor-detail"), { eventId, vendorInvitationId: deccanInvitation })).status, 404);
  });
});

describe("vendor mail history and files", () => {
  it("lists the vendor's mails by send type without their bodies", async () => {
    const { eventId, deccanId } = await releasedRfq();
    const list = async (sendType: string) =>
      (await asAdmin(api("vendor-dispatch-queue/list"), { eventId, vendorInvitationId: deccanId, sendType, limit: 100 })).json.data.items;
    const [mail, ...others] = await list("all");
    assert.equal(others.length, 0);
    assert.equal(mail.body, undefined);
    assert.equal(mail.sendType, "invitation");
    assert.equal(mail.pdfFileId.mimeType, "application/pdf");
    assert.deepEqual(await list("followup"), []);
    assert.equal((await asAdmin(api("vendor-dispatch-queue/list"), { eventId, vendorInvitationId: deccanId, limit: 101 })).status, 400);
  });

  it("serves a mail's own files typed by their bytes, and no other mail's", async () => {
    const { deccanId, westernId } = await releasedRfq();
    const [deccanMail] = mailsOf(deccanId);
    const [westernMail] = mailsOf(westernId);
    const exe = storedFile(new Uint8Array([0x4d, 0x5a, 0x90, 0x00, 0x03]), "image/png", "price-list.png");
    store().update("VendorDispatchQueue", deccanMail!._id, { attachments: [exe] });

    const pdf = await download("vendor-dispatch-queue/download-file", { queueId: deccanMail!._id, fileId: deccanMail!.pdfFileId, download: false });
    assert.deepEqual([pdf.status, pdf.type, pdf.text.startsWith("%PDF-")], [200, "application/pdf", true]);
    const claimed = await download("vendor-dispatch-queue/download-file", { queueId: deccanMail!._id, fileId: exe, download: true });
    assert.deepEqual([claimed.status, claimed.type], [200, "application/octet-stream"]);
    const foreign = await download("vendor-dispatch-queue/download-file", { queueId: deccanMail!._id, fileId: westernMail!.pdfFileId });
    assert.equal(foreign.status, 404);
  });

  it("serves a quotation's files only through their own invitation", async () => {
    const png = storedFile(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0]), "application/pdf", "photo.png");
    const quotation = store().get("VendorInvitation", deccanInvitation)!.quotation as Record<string, unknown>;
    store().update("VendorInvitation", deccanInvitation, { quotation: { ...quotation, attachments: [png] } });
    const { westernId } = await releasedRfq();

    const own = await download("quotation/attachment/download", { vendorInvitationId: deccanInvitation, fileId: png });
    assert.deepEqual([own.status, own.type], [200, "image/png"]);
    assert.equal((await download("quotation/attachment/download", { vendorInvitationId: westernId, fileId: png })).status, 404);
  });
});

describe("a single vendor follow-up", () => {
  const send = (vendorInvitationId: string, as = asAdmin) =>
    as(api("vendor-followup/bulk-send"), { vendorInvitationIds: [vendorInvitationId], emailAccountId: firmMailAccount });

  it("queues a follow-up threaded on the RFQ mail, counts it, and announces it once sent", async () => {
    const { deccanId } = await releasedRfq();
    const [rfqMail] = mailsOf(deccanId);
    assert.equal((await send(deccanId)).status, 409, "not emailed yet");
    await markSent(rfqMail!._id);

    const reply = await send(deccanId);
    assert.deepEqual([reply.status, reply.json.queued], [200, 1]);
    const followUp = mailsOf(deccanId).find((entry) => entry.sendType === "followup")!;
    assert.deepEqual([followUp.parentQueueId, followUp.pdfFileId, followUp.to], [rfqMail!._id, rfqMail!.pdfFileId, rfqMail!.to]);
    assert.equal(store().get("VendorInvitation", deccanId)!.followUpsSent, 1);

    const publish = mock.method(standIn.fx.service.context.sockets, "publishToFirm");
    await markSent(followUp._id);
    await markSent(followUp._id);
    assert.equal(publish.mock.callCount(), 1);
    const [firmId, event] = publish.mock.calls[0]!.arguments as [string, string, unknown];
    assert.equal(event, `vendor-followup:${firmId}`);
    publish.mock.restore();
  });

  it("is refused on a closed RFQ and for a user without the right", async () => {
    const { eventId, deccanId } = await releasedRfq();
    await markSent(mailsOf(deccanId)[0]!._id);
    assert.equal((await send(deccanId, asSales)).status, 403);
    assert.equal((await asAdmin(api("event/close"), { eventId })).status, 200);
    const refused = await send(deccanId);
    assert.equal(refused.status, 409);
    assert.equal(mailsOf(deccanId).length, 1, "nothing queued");
  });
});

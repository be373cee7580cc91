import assert from "node:assert/strict";
import { describe, it, mock } from "node:test";
import { fetchFile } from "./support/fetch-file.ts";
import { firmMailAccount, msp25, pendingEnquiry, pumps } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/${path}`;

type OrderIds = { draft: string; sent: string; partiallyArrived: string; arrived: string; cancelled: string };

async function fixtures(body: Record<string, unknown> = {}): Promise<OrderIds> {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data;
}

const list = async (filters: Record<string, unknown> = {}, skip = 0, limit = 10) =>
  (await asAdmin(api("po-followup/list"), { filters, skip, limit })).json.data;
const listedIds = async (filters: Record<string, unknown> = {}) => (await list(filters)).items.map((item: { _id: string }) => item._id);
const mailsOf = (purchaseOrderId: string) => store().findAll("PurchaseOrderQueue", (mail) => mail.purchaseOrderId === purchaseOrderId);
const poMailOf = (purchaseOrderId: string) => mailsOf(purchaseOrderId).find((mail) => mail.sendType === "po")!;
const followUpsOf = (purchaseOrderId: string) => mailsOf(purchaseOrderId).filter((mail) => mail.sendType === "poFollowup");
const bulkSend = (purchaseOrderIds: string[], as = asAdmin, emailAccountId = firmMailAccount) =>
  as(api("po-followup/bulk-send"), { purchaseOrderIds, emailAccountId });
const markMail = (queueId: string, status = "SUCCESS") => standIn.fx.post("/__test/quotation-queue-status", { queueId, status });
const download = (path: string, body: unknown) => fetchFile(`${standIn.fx.url}${api(path)}`, standIn.admin, body);

describe("purchase-order fixtures", () => {
  it("load one numbered order per status, the sent ones with a delivered PO mail carrying a real PDF", async () => {
    const ids = await fixtures({ enquiryId: pendingEnquiry });
    const orders = Object.fromEntries(Object.entries(ids).map(([status, id]) => [status, store().get("PurchaseOrder", id)!]));
    assert.deepEqual(
      Object.entries(orders).map(([status, order]) => [status, order.currentStatus, order.sentAt !== null, mailsOf(order._id).length]),
      [
        ["draft", "draft", false, 0],
        ["sent", "sent", true, 1],
        ["partiallyArrived", "partiallyArrived", true, 1],
        ["arrived", "arrived", true, 1],
        ["cancelled", "cancelled", false, 0],
      ],
    );
    assert.equal(orders.draft!.poNumber, "");
    const numbers = [orders.sent, orders.partiallyArrived, orders.arrived, orders.cancelled].map((order) => order!.poNumber as string);
    assert.ok(numbers.every((number) => /^\d{4}-\d{4}$/.test(number)) && new Set(numbers).size === 4, numbers.join());
    const [line] = orders.sent!.products as Array<Record<string, unknown>>;
    assert.deepEqual([line!.sourceEnquiryId, line!.idOfProductCode, line!.nameOfProductCode], [pendingEnquiry, msp25, "MSP-25NB-HEAVY"]);

    const mail = poMailOf(ids.sent);
    assert.deepEqual([mail.status, (mail.attachments as string[]).length, mail.poNoString], ["SUCCESS", 1, orders.sent!.poNumber]);
    const pdf = await download("po-queue/download-file", { queueId: mail._id, fileId: mail.pdfFileId, download: true });
    assert.deepEqual([pdf.status, pdf.type, pdf.text.startsWith("%PDF-")], [200, "application/pdf", true]);

    const linked = await asAdmin(api("enquiry-thread/linked-purchase-orders"), { sourceEnquiryId: pendingEnquiry });
    assert.equal(linked.json.data.length, 5, "the orders are found from the enquiry they source");
  });

  it("refuses an unknown supplier or enquiry", async () => {
    assert.equal((await standIn.fx.post("/__test/purchase-order-fixtures", { supplierId: "65a1c0de000000000000ffff" })).status, 404);
    assert.equal((await standIn.fx.post("/__test/purchase-order-fixtures", { enquiryId: "65a1c0de000000000000ffff" })).status, 404);
  });
});

describe("PO follow-up list", () => {
  it("lists only sent and partially arrived orders, with the follow-up fields and nothing else", async () => {
    const ids = await fixtures();
    const listed = await listedIds();
    for (const [status, listedExpected] of [
      ["draft", false],
      ["sent", true],
      ["partiallyArrived", true],
      ["arrived", false],
      ["cancelled", false],
    ] as const) {
      assert.equal(listed.includes(ids[status]), listedExpected, status);
    }
    const item = (await list()).items.find((entry: { _id: string }) => entry._id === ids.sent);
    assert.deepEqual(Object.keys(item).sort(), [
      "_id",
      "currentStatus",
      "followupSendDates",
      "lastEmailSentAt",
      "nameOfContactPerson",
      "nameOfSupplier",
      "poNumber",
      "products",
      "sentAt",
    ]);
    assert.deepEqual([item.nameOfSupplier, item.nameOfContactPerson, item.followupSendDates], ["Deccan Steel Traders", "Mr. Ravi Reddy", []]);
    assert.equal(item.lastEmailSentAt, poMailOf(ids.sent).sentAt, "a never chased order was last mailed when it was sent");
    assert.deepEqual(Object.keys(item.products[0]).sort(), ["_id", "nameOfProductCode", "quantity"]);
  });

  it("narrows by status and the known filter keys, ignoring unknown ones", async () => {
    const ids = await fixtures();
    const cases: Array<[Record<string, unknown>, string[]]> = [
      [{ status: "partiallyArrived" }, [ids.partiallyArrived]],
      [{ status: "sent" }, [ids.sent]],
      [{ status: "all", productCodeId: msp25 }, [ids.sent, ids.partiallyArrived]],
      [{ productHeadId: pumps }, []],
      [{ supplierId: "65a1c0de0000000000000012" }, []],
      [{ currentStatus: "draft", idOfSupplier: "nobody" }, [ids.sent, ids.partiallyArrived]],
    ];
    for (const [filters, expected] of cases) assert.deepEqual((await listedIds(filters)).sort(), [...expected].sort(), JSON.stringify(filters));
    assert.equal((await asAdmin(api("po-followup/list"), { filters: { status: "arrived" } })).status, 400);
  });

  it("pages with nextSkip and hasMore, at most 50 a page", async () => {
    await fixtures();
    await fixtures();
    await fixtures();
    const first = await list({}, 0, 4);
    assert.deepEqual([first.items.length, first.nextSkip, first.hasMore], [4, 4, true]);
    const rest = await list({}, first.nextSkip, 4);
    assert.deepEqual([rest.items.length, rest.nextSkip, rest.hasMore], [2, 6, false]);
    assert.equal(new Set([...first.items, ...rest.items].map((item: { _id: string }) => item._id)).size, 6);
    assert.equal((await asAdmin(api("po-followup/list"), { filters: {}, skip: 0, limit: 51 })).status, 400);
  });
});

describe("PO follow-up send", () => {
  it("queues follow-ups for awaiting orders, skips the others, and re-attaches the first PO mail's files", async () => {
    const ids = await fixtures();
    const reply = await bulkSend([ids.sent, ids.partiallyArrived, ids.arrived, ids.draft]);
    assert.deepEqual(
      [reply.status, reply.json.queued, reply.json.skipped.map((entry: { purchaseOrderId: string }) => entry.purchaseOrderId)],
      [200, 2, [ids.arrived, ids.draft]],
    );

    const parent = poMailOf(ids.sent);
    const [followUp, ...more] = followUpsOf(ids.sent);
    assert.equal(more.length, 0);
    assert.deepEqual(
      [followUp!.status, followUp!.parentQueueId, followUp!.pdfFileId, followUp!.attachments, followUp!.to, followUp!.emailAccountId],
      ["QUEUED", parent._id, parent.pdfFileId, parent.attachments, parent.to, firmMailAccount],
    );
    const attached = await download("purchase-order-queue/download-file", { queueId: followUp!._id, fileId: followUp!.pdfFileId, download: true });
    const original = await download("po-queue/download-file", { queueId: parent._id, fileId: parent.pdfFileId, download: true });
    assert.deepEqual([attached.status, attached.text === original.text], [200, true]);
    assert.equal(followUpsOf(ids.arrived).length + followUpsOf(ids.draft).length, 0);
  });

  it("answers a refused single order as an error and queues nothing", async () => {
    const ids = await fixtures();
    assert.equal((await bulkSend([ids.arrived])).status, 409);
    assert.equal((await bulkSend(["65a1c0de000000000000ffff"])).status, 404);
    assert.equal((await bulkSend(["not-an-id"])).status, 400);
    assert.equal((await asAdmin(api("po-followup/bulk-send"), { purchaseOrderIds: [], emailAccountId: firmMailAccount })).status, 400);
    assert.equal(store().findAll("PurchaseOrderQueue", (mail) => mail.sendType === "poFollowup").length, 0);
  });

  it("is refused to users without the follow-up right and from an account not allowed for supplier follow-ups", async () => {
    const ids = await fixtures();
    const newhire = { sessiontoken: (await standIn.fx.session("newhire")).token };
    assert.equal((await bulkSend([ids.sent], asSales)).status, 403);
    assert.equal(
      (await standIn.fx.post(api("po-followup/bulk-send"), { purchaseOrderIds: [ids.sent], emailAccountId: firmMailAccount }, newhire)).status,
      403,
    );
    const personal = store().insert("EmailAccount", {
      firmId: store().get("PurchaseOrder", ids.sent)!.firmId,
      ownerType: "firm",
      emailAddress: "other@demo-traders.example",
      isValid: true,
    })._id;
    assert.equal((await bulkSend([ids.sent], asAdmin, personal)).status, 403);
    assert.equal(followUpsOf(ids.sent).length, 0);
  });

  it("announces a follow-up once when it is delivered, and the list then counts it", async () => {
    const ids = await fixtures();
    await bulkSend([ids.sent]);
    const [followUp] = followUpsOf(ids.sent);
    const publish = mock.method(standIn.fx.service.context.sockets, "publishToFirm");
    await markMail(poMailOf(ids.partiallyArrived)._id, "FAILED");
    await markMail(followUp!._id, "PROCESSING");
    assert.equal(publish.mock.callCount(), 0);
    await markMail(followUp!._id);
    await markMail(followUp!._id);
    assert.equal(publish.mock.callCount(), 1);
    const [firmId, event] = publish.mock.calls[0]!.arguments as [string, string, unknown];
    assert.equal(event, `po-followup:${firmId}`);
    publish.mock.restore();

    const sentAt = store().get("PurchaseOrderQueue", followUp!._id)!.sentAt;
    const item = (await list({ status: "sent" })).items[0];
    assert.deepEqual([item.followupSendDates, item.lastEmailSentAt], [[sentAt], sentAt]);
  });
});

describe("PO follow-up history, latest PO and mail files", () => {
  it("give the order's follow-ups and its delivered PO mail without bodies", async () => {
    const ids = await fixtures();
    await bulkSend([ids.sent]);
    const history = (await asAdmin(api("po-followup/history"), { purchaseOrderId: ids.sent })).json.data.items;
    assert.deepEqual(
      history.map((mail: Record<string, unknown>) => [mail.sendType, mail.status, "body" in mail]),
      [["poFollowup", "QUEUED", false]],
    );
    const latest = (await asAdmin(api("po-followup/latest-po"), { purchaseOrderId: ids.sent })).json.data.item;
    assert.deepEqual(
      [latest._id, latest.sendType, "body" in latest, latest.pdfFileId.mimeType],
      [poMailOf(ids.sent)._id, "po", false, "application/pdf"],
    );
    assert.equal((await asAdmin(api("po-followup/latest-po"), { purchaseOrderId: ids.draft })).json.data.item, null);
  });

  it("refuse unknown orders, users without the right to view placed orders, and a file not on the mail", async () => {
    const ids = await fixtures();
    const cases: Array<[string, Record<string, unknown>, number]> = [
      ["po-followup/history", { purchaseOrderId: "65a1c0de000000000000ffff" }, 404],
      ["po-followup/latest-po", { purchaseOrderId: "nope" }, 400],
      ["po-followup/history", {}, 400],
      ["po-queue/download-file", { queueId: "65a1c0de000000000000ffff", fileId: "65a1c0de000000000000ffff" }, 404],
      ["po-followup/list", { filters: {}, skip: -1 }, 400],
    ];
    for (const [path, body, status] of cases) assert.equal((await asAdmin(api(path), body)).status, status, `${path} ${JSON.stringify(body)}`);
    for (const path of ["po-followup/list", "po-followup/history", "po-followup/latest-po", "po-queue/download-file"]) {
      assert.equal((await asSales(api(path), { purchaseOrderId: ids.sent, filters: {} })).status, 403, path);
    }
    const sentMail = poMailOf(ids.sent);
    const otherPdf = poMailOf(ids.arrived).pdfFileId;
    for (const path of ["po-queue/download-file", "purchase-order-queue/download-file"]) {
      assert.equal((await download(path, { queueId: sentMail._id, fileId: otherPdf })).status, 404, path);
      assert.equal((await download(path, { queueId: sentMail._id, fileId: (sentMail.attachments as string[])[0] })).status, 200, path);
    }
  });
});

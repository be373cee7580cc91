import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { fetchFile } from "./support/fetch-file.ts";
import { adminUser } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/${path}`;

type OrderIds = { draft: string; sent: string; partiallyArrived: string; arrived: string; cancelled: string };

async function fixtures(): Promise<OrderIds> {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", {});
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data;
}

const poMailOf = (purchaseOrderId: string) =>
  store().findAll("PurchaseOrderQueue", (mail) => mail.purchaseOrderId === purchaseOrderId && mail.sendType === "po")[0]!;
const failMail = (queueId: string, lastError = "SMTP 550 mailbox unavailable") =>
  standIn.fx.post("/__test/quotation-queue-status", { queueId, status: "FAILED", currentAttempt: 3, lastError });
const listOf = async (purchaseOrderId: string) => {
  const reply = await asAdmin(api("purchase-order-queue/list"), { purchaseOrderId, limit: 50 });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data.items as Record<string, any>[];
};

describe("purchase-order send history", () => {
  it("lists the order's mails with names and files filled in, and never the mail body", async () => {
    const ids = await fixtures();
    const mail = poMailOf(ids.sent);
    store().update("PurchaseOrderQueue", mail._id, { bcc: ["audit@example.com"], body: "<p>Secret terms</p>" });
    const [item, ...rest] = await listOf(ids.sent);
    assert.equal(rest.length, 0);
    assert.equal(item!._id, mail._id);
    assert.equal(item!.body, undefined);
    assert.ok(!JSON.stringify(item).includes("Secret terms"));
    assert.deepEqual([item!.status, item!.poNoString, item!.bcc], ["SUCCESS", mail.poNoString, ["audit@example.com"]]);
    assert.deepEqual(
      Object.keys(item!.approvedBy ?? {}).filter((key) => key === "firstName" || key === "lastName"),
      ["firstName", "lastName"],
    );
    assert.deepEqual(Object.keys(item!.pdfFileId).sort().slice(0, 3), ["_id", "filename", "mimeType"]);
    assert.equal(item!.pdfFileId._id, mail.pdfFileId);
    assert.deepEqual(
      item!.attachments.map((file: { _id: string }) => file._id),
      mail.attachments,
    );
    assert.deepEqual(await listOf(ids.draft), []);
  });

  it("retries a failed mail once: back to QUEUED with the attempt raised, then 409", async () => {
    const ids = await fixtures();
    const mail = poMailOf(ids.sent);
    assert.equal((await failMail(mail._id)).status, 200);
    const [failed] = await listOf(ids.sent);
    assert.deepEqual([failed!.status, failed!.currentAttempt, failed!.lastError], ["FAILED", 3, "SMTP 550 mailbox unavailable"]);

    const retried = await asAdmin(api("purchase-order-queue/retry"), { _id: mail._id });
    assert.equal(retried.status, 200, JSON.stringify(retried.json));
    const [queued] = await listOf(ids.sent);
    assert.deepEqual([queued!.status, queued!.currentAttempt, queued!.lastError], ["QUEUED", 4, null]);

    const again = await asAdmin(api("purchase-order-queue/retry"), { _id: mail._id });
    assert.equal(again.status, 409, JSON.stringify(again.json));
  });

  it("refuses a retry of a delivered mail, by a user without the right to send, and of an unknown mail", async () => {
    const ids = await fixtures();
    const mail = poMailOf(ids.sent);
    assert.equal((await asAdmin(api("purchase-order-queue/retry"), { _id: mail._id })).status, 409);
    await failMail(mail._id);
    assert.equal((await asSales(api("purchase-order-queue/retry"), { _id: mail._id })).status, 403);
    assert.equal(store().get("PurchaseOrderQueue", mail._id)!.status, "FAILED", "a refused retry changes nothing");
    assert.equal((await asAdmin(api("purchase-order-queue/retry"), { _id: "65a1c0de00000000000fffff" })).status, 404);
    assert.equal((await asSales(api("purchase-order-queue/list"), { purchaseOrderId: ids.sent })).status, 403);
  });

  it("serves a mail's own files only", async () => {
    const ids = await fixtures();
    const mine = poMailOf(ids.sent);
    const other = poMailOf(ids.arrived);
    const download = (queueId: string, fileId: unknown) =>
      fetchFile(`${standIn.fx.url}${api("purchase-order-queue/download-file")}`, standIn.admin, { queueId, fileId, download: false });
    const own = await download(mine._id, mine.pdfFileId);
    assert.deepEqual([own.status, own.text.startsWith("%PDF-")], [200, true]);
    assert.equal((await download(mine._id, other.pdfFileId)).status, 404);
  });
});

describe("purchase-order edit logs", () => {
  const path = api("purchase-order/get-logs");

  function logEdits(purchaseOrderId: string) {
    const order = store().get("PurchaseOrder", purchaseOrderId)!;
    const snapshot = (fields: Record<string, unknown>) => ({ ...order, ...fields });
    const write = (version: number, before: Record<string, unknown>, after: Record<string, unknown>, updatedAt: number) =>
      store().insert("PurchaseOrderEditLogs", {
        firmId: order.firmId,
        purchaseOrderId,
        version,
        oldSnapshot: snapshot(before),
        newSnapshot: snapshot(after),
        updatedBy: adminUser,
        updatedAt,
      });
    const first = write(1, { universalNote: "" }, { universalNote: "Deliver by Friday" }, 1_700_000_000_000);
    const second = write(2, { universalNote: "Deliver by Friday" }, { universalNote: "Deliver by Monday" }, 1_700_000_500_000);
    return { first, second };
  }

  it("lists an order's logs newest first with the editor, and reads one with both snapshots", async () => {
    const ids = await fixtures();
    const { first, second } = logEdits(ids.sent);
    logEdits(ids.draft);
    const list = await asAdmin(path, { type: "list", _id: ids.sent });
    assert.equal(list.status, 200, JSON.stringify(list.json));
    assert.deepEqual(
      list.json.data.map((log: { _id: string; version: number }) => [log._id, log.version]),
      [
        [second._id, 2],
        [first._id, 1],
      ],
    );
    assert.ok(list.json.data[0].updatedBy?.name, "the editor is named");
    assert.equal(list.json.data[0].newSnapshot, undefined, "the list carries no snapshots");

    const one = await asAdmin(path, { type: "id", _id: first._id });
    assert.equal(one.status, 200, JSON.stringify(one.json));
    const { oldSnapshot, newSnapshot, version } = one.json.data;
    assert.deepEqual([version, oldSnapshot.universalNote, newSnapshot.universalNote], [1, "", "Deliver by Friday"]);
    assert.equal(newSnapshot.products[0].idOfProductCode, (store().get("PurchaseOrder", ids.sent)!.products as any[])[0].idOfProductCode);
    assert.equal(newSnapshot.firmId, undefined);
  });

  for (const [name, body, status, as] of [
    ["an unknown type", { type: "all", _id: "65a1c0de00000000000fffff" }, 400, asAdmin],
    ["an unknown log", { type: "id", _id: "65a1c0de00000000000fffff" }, 404, asAdmin],
    ["an unknown order", { type: "list", _id: "65a1c0de00000000000fffff" }, 404, asAdmin],
    ["a user who may not read orders", { type: "list", _id: "65a1c0de00000000000fffff" }, 403, asSales],
  ] as const) {
    it(`refuses ${name}`, async () => {
      const reply = await as(path, body);
      assert.equal(reply.status, status, JSON.stringify(reply.json));
    });
  }
});

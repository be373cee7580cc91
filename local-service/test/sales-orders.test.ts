import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  bharat,
  chargedOrder,
  fullyDeliveredOrder,
  partlyDeliveredLine,
  partlyDeliveredOrder,
  poArrivedEnquiry,
  pvcElbow,
  pvcFittings,
  softDeletedOrder,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

const firstPage = { start: 0, end: 20 };
const listed = async (filters: Record<string, unknown> = {}) => {
  const reply = await asAdmin("/api/v1/orders/view", { index: firstPage, filters });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return { ids: reply.json.data.map((row: { _id: string }) => row._id) as string[], rows: reply.json.data, total: reply.json.total as number };
};
const utcMidnight = (day: string) => String(Date.parse(`${day}T00:00:00.000Z`));

describe("sales orders list", () => {
  it("lists live orders with their delivered quantities per line and leaves deleted ones out", async () => {
    const { ids, rows, total } = await listed({ customerId: bharat });
    assert.equal(total, ids.length);
    assert.ok(ids.includes(partlyDeliveredOrder) && ids.includes(fullyDeliveredOrder));
    assert.ok(!ids.includes(softDeletedOrder));
    const partly = rows.find((row: { _id: string }) => row._id === partlyDeliveredOrder);
    assert.deepEqual(partly.deliveryData[0], { _id: partlyDeliveredLine, deliveredQty: 3 });
    assert.equal(partly.deliveryData[1].deliveredQty, 0);
    assert.equal(partly.customerName, "Bharat Infra Projects");
    assert.equal(partly.products[0].productCodeName !== "", true);
  });

  it("applies each filter", async () => {
    const cases: Array<[string, Record<string, unknown>, (ids: string[]) => boolean]> = [
      ["PO number as literal text", { poNumber: "PO/2026/(77)" }, (ids) => ids.length === 1 && ids[0] === partlyDeliveredOrder],
      ["pattern characters match nothing", { poNumber: ".*" }, (ids) => ids.length === 0],
      ["pending only", { isDelivered: false, customerId: bharat }, (ids) => ids.includes(partlyDeliveredOrder) && !ids.includes(fullyDeliveredOrder)],
      ["delivered only", { isDelivered: true, customerId: bharat }, (ids) => ids.includes(fullyDeliveredOrder) && !ids.includes(chargedOrder)],
      ["code wins over head", { productCodeId: pvcElbow, productHeadId: "65a1c0de0000000000000000" }, (ids) => ids.includes(chargedOrder)],
      ["head alone", { productHeadId: pvcFittings }, (ids) => ids.includes(chargedOrder)],
    ];
    for (const [name, filters, holds] of cases) assert.ok(holds((await listed(filters)).ids), name);
  });

  it("covers the whole last day of a conversion range, whichever form its end takes", async () => {
    // Converted on 2 October 2026 at 15:00 India time (09:30 UTC).
    const start = utcMidnight("2026-10-02");
    for (const end of [utcMidnight("2026-10-02"), String(Date.parse("2026-10-02T23:59:59.999Z"))]) {
      assert.ok((await listed({ startConversionDate: start, endConversionDate: end })).ids.includes(partlyDeliveredOrder), end);
    }
    assert.ok(!(await listed({ endConversionDate: utcMidnight("2026-10-01") })).ids.includes(partlyDeliveredOrder));
  });

  it("lists a customer PO dated at the firm's midnight under its own day, in the list and on the desk", async () => {
    // Dated 10 March 2026 by a picker that stores the firm's midnight: 18:30 UTC on the 9th.
    const store = standIn.fx.service.context.store;
    const po = store.get("Order", partlyDeliveredOrder)!.po as Record<string, unknown>;
    store.update("Order", partlyDeliveredOrder, { po: { ...po, poDate: Date.parse("2026-03-09T18:30:00.000Z") } });
    const cases: Array<[string, Record<string, unknown>, boolean]> = [
      ["the list's range of 10 March", { startPoDate: utcMidnight("2026-03-10"), endPoDate: utcMidnight("2026-03-10") }, true],
      [
        "the desk's range of 10 March",
        { isDelivered: false, startPoDate: utcMidnight("2026-03-10"), endPoDate: String(Date.parse("2026-03-10T23:59:59.999Z")) },
        true,
      ],
      ["a range of 9 March", { startPoDate: utcMidnight("2026-03-09"), endPoDate: utcMidnight("2026-03-09") }, false],
    ];
    for (const [what, filters, listedThere] of cases) assert.equal((await listed(filters)).ids.includes(partlyDeliveredOrder), listedThere, what);
  });

  it("refuses bad filters and pages", async () => {
    for (const body of [
      { index: firstPage, filters: { poNumber: "x".repeat(101) } },
      { index: { start: 20, end: 0 } },
      { index: firstPage, filters: { endPoDate: "yesterday" } },
    ]) {
      assert.equal((await asAdmin("/api/v1/orders/view", body)).status, 400, JSON.stringify(body));
    }
  });
});

describe("deleting, restoring and purging orders", () => {
  it("soft-deletes an order without deliveries, lists it as deleted and restores it", async () => {
    assert.equal((await asAdmin("/api/v1/orders/soft-delete", { orderId: chargedOrder })).status, 200);
    assert.ok(!(await listed()).ids.includes(chargedOrder));
    const deleted = await asAdmin("/api/v1/orders/view-deleted", { page: 1, limit: 20 });
    assert.equal(deleted.json.data.total, 2);
    assert.deepEqual(
      deleted.json.data.docs.map((doc: { _id: string }) => doc._id),
      [chargedOrder, softDeletedOrder],
    );
    const one = (await asAdmin("/api/v1/orders/view-deleted-one", { orderId: chargedOrder })).json.data;
    assert.equal(one.idOfCustomer.customerName, "Bharat Infra Projects");
    assert.deepEqual(one.deletedBy, { firstName: "Firm", lastName: "Administrator", username: "admin" });
    assert.equal((await asAdmin("/api/v1/orders/restore", { orderId: chargedOrder })).status, 200);
    assert.ok((await listed()).ids.includes(chargedOrder));
    assert.equal((await asAdmin("/api/v1/orders/restore", { orderId: chargedOrder })).status, 404);
  });

  it("keeps an order with approved deliveries", async () => {
    const reply = await asAdmin("/api/v1/orders/soft-delete", { orderId: partlyDeliveredOrder });
    assert.equal(reply.status, 409);
    assert.ok((await listed()).ids.includes(partlyDeliveredOrder));
  });

  it("purges only once every delivered unit came back", async () => {
    const refused = await asAdmin("/api/v1/orders/permanent-delete", { orderId: softDeletedOrder });
    assert.equal(refused.status, 409);
    assert.equal(refused.json.message, "Return all delivered stock before permanent deletion");
    assert.equal((await asAdmin("/api/v1/orders/view-deleted-one", { orderId: softDeletedOrder })).status, 200);
    await asAdmin("/api/v1/orders/soft-delete", { orderId: chargedOrder });
    // A file uploaded to the order alone goes with it.
    const store = standIn.fx.service.context.store;
    const charged = store.get("Order", chargedOrder)!;
    const file = store.insert("FileUpload", {
      firmId: charged.firmId,
      filename: "drawing.pdf",
      mimeType: "application/pdf",
      bytes: new Uint8Array([37]),
      size: 1,
    });
    store.update("Order", chargedOrder, { additionalAttachments: [file._id] });
    assert.equal((await asAdmin("/api/v1/orders/permanent-delete", { orderId: chargedOrder })).status, 200);
    assert.equal((await asAdmin("/api/v1/orders/view-deleted-one", { orderId: chargedOrder })).status, 404);
    assert.equal(store.get("FileUpload", file._id), undefined);
    assert.equal((await asAdmin("/api/v1/orders/permanent-delete", { orderId: fullyDeliveredOrder })).status, 404);
  });

  it("keeps one live order per enquiry: parallel conversions make one, and a deleted order is not restored beside a newer one", async () => {
    const convert = () => asAdmin("/api/v1/orders/convert-from-enquiry", { enquiryId: poArrivedEnquiry });
    const parallel = await Promise.all(Array.from({ length: 10 }, convert));
    assert.deepEqual(parallel.map((reply) => reply.status).sort(), [200, ...Array(9).fill(409)]);
    const first = parallel.find((reply) => reply.status === 200)!.json.data.orderId;
    assert.equal((await asAdmin("/api/v1/orders/soft-delete", { orderId: first })).status, 200);
    const second = await convert();
    assert.equal(second.status, 200);
    const restore = await asAdmin("/api/v1/orders/restore", { orderId: first });
    assert.equal(restore.status, 409);
    assert.equal(restore.json.message, "Another live order of this enquiry exists. Delete it before restoring this one.");
    assert.equal((await asAdmin("/api/v1/orders/soft-delete", { orderId: second.json.data.orderId })).status, 200);
    assert.equal((await asAdmin("/api/v1/orders/restore", { orderId: first })).status, 200);
  });

  it("refuses each change and the deleted orders to a user without its right", async () => {
    assert.equal((await asSales("/api/v1/orders/view", { index: firstPage })).status, 200);
    for (const [path, orderId] of [
      ["view-deleted", undefined],
      ["view-deleted-one", softDeletedOrder],
      ["soft-delete", chargedOrder],
      ["restore", softDeletedOrder],
      ["permanent-delete", softDeletedOrder],
    ]) {
      assert.equal((await asSales(`/api/v1/orders/${path}`, { orderId, page: 1, limit: 20 })).status, 403, path);
    }
  });
});

describe("delivery entries of an order", () => {
  it("lists approved deliveries apart from returns, and filters by status", async () => {
    const deliveries = (
      await asAdmin("/api/v1/inventory/delivery/view-approvals", { orderId: softDeletedOrder, isReturn: false, page: 1, limit: 100 })
    ).json.data;
    assert.equal(deliveries.total, 1);
    assert.equal(deliveries.docs[0].status, "approved");
    assert.equal(deliveries.docs[0].deliveredBy.name, "Firm Administrator");
    const pending = (
      await asAdmin("/api/v1/inventory/delivery/view-approvals", { orderId: partlyDeliveredOrder, status: "pending", page: 1, limit: 1 })
    ).json.data;
    assert.equal(pending.total, 0);
  });
});

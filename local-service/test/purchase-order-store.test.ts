import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { purchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { insertPurchaseOrder } from "../src/routes/procurement/purchase-order-store.ts";
import { readCounter } from "../src/store/document-counters.ts";
import { firmCalendarDayOf } from "../src/util/firm-day.ts";
import { aaravLastOrder, pendingEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const firmId = () => standIn.fx.service.seed.entries.find((entry) => entry.kind === "Firm")!.record._id as string;
const peek = async () => (await asSales("/api/v1/records/po-number-config/peek-next")).json.data;
const fixtures = async (body: Record<string, unknown> = {}) => {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as Record<string, string>;
};
const orderOf = (id: string) => store().get("PurchaseOrder", id)!;
/** The firm's year of a time: the year its numbers carry. */
const yearOf = (time: unknown) => firmCalendarDayOf(Number(time)).year;

describe("purchase-order numbers", () => {
  it("peeks at the default <year>-0001 as often as asked without consuming the counter", async () => {
    const year = yearOf(Date.now());
    assert.deepEqual(
      [await peek(), await peek()],
      [
        { autoMode: true, previewed: `${year}-0001` },
        { autoMode: true, previewed: `${year}-0001` },
      ],
    );
    assert.equal(readCounter(store(), firmId(), "purchaseOrder"), 0);
  });

  it("numbers only orders that went out, each with the next base and revision 1; a draft has no number", async () => {
    const ids = await fixtures();
    const numbered = ["sent", "partiallyArrived", "arrived", "cancelled"].map((status) => orderOf(ids[status]!));
    assert.deepEqual(
      numbered.map((order) => [order.poNumber, (order.poNumberData as { revision: number }).revision, (order.poNumberData as { base: number }).base]),
      numbered.map((order, index) => [`${yearOf(order.dateOfPo)}-000${index + 1}`, 1, index + 1]),
    );
    assert.deepEqual([orderOf(ids.draft!).poNumber, orderOf(ids.draft!).poNumberData], ["", { revision: 0 }]);
    assert.equal(readCounter(store(), firmId(), "purchaseOrder"), 4);
    assert.equal((await peek()).previewed, `${yearOf(Date.now())}-0005`);
    assert.equal(readCounter(store(), firmId(), "purchaseOrder"), 4);
  });
});

describe("stored purchase orders", () => {
  it("fit the read shape, with status, version and the links to the enquiry or sales order lines", async () => {
    const fromEnquiry = await fixtures({ enquiryId: pendingEnquiry });
    const fromOrder = await fixtures({ orderId: aaravLastOrder });
    for (const id of [...Object.values(fromEnquiry), ...Object.values(fromOrder)]) {
      const checked = purchaseOrderRead.safeParse(orderOf(id));
      assert.ok(checked.success, checked.error?.message);
      assert.equal(checked.data.currentVersion, 1);
    }
    const enquiryLine = (orderOf(fromEnquiry.sent!).products as Array<Record<string, unknown>>)[0]!;
    assert.equal(enquiryLine.sourceEnquiryId, pendingEnquiry);
    assert.equal(typeof enquiryLine.sourceEnquiryProductOid, "string");
    assert.equal(enquiryLine.sourceOrderId, undefined);

    const salesOrder = store().get("Order", aaravLastOrder)!;
    const orderLine = (orderOf(fromOrder.arrived!).products as Array<Record<string, unknown>>)[0]!;
    const [soldLine] = salesOrder.products as Array<Record<string, unknown>>;
    assert.deepEqual(
      [orderLine.sourceOrderId, orderLine.sourceOrderProductOid, orderLine.idOfProductCode, orderLine.make],
      [aaravLastOrder, soldLine!._id, soldLine!.idOfProductCode, soldLine!.make],
    );
    assert.equal(orderOf(fromOrder.arrived!).currentStatus, "arrived");
  });

  it("refuses an order that does not fit, and fixtures naming both an enquiry and a sales order", async () => {
    assert.throws(
      () => insertPurchaseOrder(standIn.fx.service.context, { firmId: firmId(), idOfSupplier: "x", currentStatus: "shipped" }),
      /read shape/,
    );
    assert.equal(store().findAll("PurchaseOrder", () => true).length, 0);
    const both = await standIn.fx.post("/__test/purchase-order-fixtures", { enquiryId: pendingEnquiry, orderId: aaravLastOrder });
    assert.equal(both.status, 400);
    assert.equal(both.json.message, "Name an enquiry or a sales order, not both.");
  });
});

describe("purchase-order/view-one", () => {
  it("answers the order with its lines' head, code, unit and make names, refuses sales, and knows no other id", async () => {
    const ids = await fixtures();
    const reply = await standIn.asAdmin("/api/v1/procurement/purchase-order/view-one", { _id: ids.sent });
    assert.equal(reply.status, 200);
    const order = reply.json.data;
    assert.ok(purchaseOrderRead.safeParse(order).success);
    assert.equal(order.poNumber, orderOf(ids.sent!).poNumber);
    const [line] = order.products;
    assert.ok(line.nameOfProductCode && line.nameOfProductHead && line.shortformOfUnit, JSON.stringify(line));
    assert.equal((await asSales("/api/v1/procurement/purchase-order/view-one", { _id: ids.sent })).status, 403);
    assert.equal((await standIn.asAdmin("/api/v1/procurement/purchase-order/view-one", { _id: "65a1c0de00000000000fffff" })).status, 404);
  });
});

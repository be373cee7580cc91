import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { aarav, coastal, deccan, mainGodown, rackA1, roomA, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const firmId = "65a1c0de0000000000000001";
const dayMs = 86_400_000;

// A head of its own with two codes, so every figure below comes from this fixture alone:
// stock bought long ago and this month (one arrival still pending, one returned to the supplier),
// each approved one with its leg in the ledger, a delivery and a rack-to-rack move in the ledger, purchase orders in every status, two orders (one converted from an
// enquiry) and an enquiry whose customer's PO arrived. The second code has nothing.
const ids = {
  head: "65a1c0de00000000000f0001",
  valve: "65a1c0de00000000000f0002",
  spare: "65a1c0de00000000000f0003",
  partlyArrivedPo: "65a1c0de00000000000f0010",
  sentPo: "65a1c0de00000000000f0011",
  convertedEnquiry: "65a1c0de00000000000f0020",
  openEnquiry: "65a1c0de00000000000f0021",
  ledgeredArrival: "65a1c0de00000000000f0040",
  currentOrder: "65a1c0de00000000000f0030",
  oldOrder: "65a1c0de00000000000f0031",
};

function loadFixture(now: number) {
  const old = now - 400 * dayMs;
  const thisMonth = now - 2;
  const insert = (kind: string, record: Record<string, unknown>) => standIn.fx.service.context.store.insert(kind, { firmId, ...record });
  const line = (quantity: number, pricePerUnit: number, extra: Record<string, unknown> = {}) => ({
    _id: `line-${quantity}-${pricePerUnit}`,
    idOfProductCode: ids.valve,
    quantity,
    pricePerUnit,
    discountInPercentage: 0,
    taxRateInPercentage: 18,
    ...extra,
  });
  const arrivalLine = (quantity: number, pricePerUnit: number, discountInPercentage = 0) => ({
    productCodeRef: ids.valve,
    quantity,
    pricePerUnit,
    discountInPercentage,
    taxRateInPercentage: 18,
  });
  const movement = (quantity: number, source: string, createdAt: number, sourceId = "1") => ({
    productCodeId: ids.valve,
    makeId: null,
    godownId: mainGodown,
    roomId: roomA,
    rackId: rackA1,
    quantity,
    source: { kind: source, id: sourceId },
    createdAt: new Date(createdAt).toISOString(),
  });

  insert("ProductHead", { _id: ids.head, name: "Valves" });
  insert("ProductCode", { _id: ids.valve, name: "GV-1", head: ids.head });
  insert("ProductCode", { _id: ids.spare, name: "GV-2", head: ids.head });

  // Unit cost (10 × 100 + 30 × 180 + 3 × 160) / 43 = 160 without tax, 188.80 with 18 %; the return is no purchase.
  // Each approved arrival (and return) has its leg in the ledger; the pending one has none.
  const approvedArrival = (invoiceDate: number, quantity: number, record: Record<string, unknown>) => {
    const arrival = insert("StockArrival", { status: "approved", invoiceDate, ...record });
    insert("StockMovement", movement(quantity, "StockArrival", invoiceDate, arrival._id));
  };
  approvedArrival(old, 10, { linkedPurchaseOrderId: ids.partlyArrivedPo, products: [arrivalLine(10, 100)] });
  approvedArrival(thisMonth, 30, { linkedPurchaseOrderId: ids.partlyArrivedPo, products: [arrivalLine(30, 200, 10)] });
  approvedArrival(thisMonth, 3, { _id: ids.ledgeredArrival, products: [arrivalLine(3, 160)] });
  approvedArrival(thisMonth, -2, { isReverseEntry: true, linkedPurchaseOrderId: ids.partlyArrivedPo, products: [arrivalLine(-2, 200, 10)] });
  insert("StockArrival", { status: "pending", invoiceDate: thisMonth, linkedPurchaseOrderId: ids.sentPo, products: [arrivalLine(1000, 1)] });
  insert("StockMovement", movement(2, "OpeningStock", old));
  insert("StockMovement", movement(-15, "DeliveryEntry", thisMonth));
  insert("StockMovement", movement(-5, "StockTransfer", thisMonth));
  insert("StockMovement", movement(5, "StockTransfer", thisMonth));

  const po = (_id: string | undefined, currentStatus: string, dateOfPo: number, products: unknown[]) =>
    insert("PurchaseOrder", {
      ...(_id ? { _id } : {}),
      idOfSupplier: deccan,
      nameOfSupplier: "Deccan Steel Traders",
      currentStatus,
      dateOfPo,
      products,
    });
  po(ids.partlyArrivedPo, "partiallyArrived", old, [line(100, 150)]);
  po(ids.sentPo, "sent", thisMonth, [line(20, 210, { description: "<p>Brass <b>body</b></p>", hsnCode: 8481, make: [tataSteel] })]);
  po(undefined, "draft", thisMonth, [line(999, 999)]);
  po(undefined, "cancelled", thisMonth, [line(999, 999)]);
  po(undefined, "arrived", thisMonth, [{ ...line(7, 50), idOfProductCode: ids.spare }]);

  const arrivedPo = (poDate: number) => ({ hasPoArrived: true, poNumber: "CUST/1", poDate });
  insert("Enquiry", { _id: ids.convertedEnquiry, currentStatus: "poArrived", idOfCustomer: aarav, po: arrivedPo(old), products: [line(5, 500)] });
  insert("Enquiry", {
    _id: ids.openEnquiry,
    currentStatus: "poArrived",
    idOfCustomer: coastal,
    po: arrivedPo(thisMonth + 1),
    products: [line(8, 320)],
  });
  insert("Enquiry", { currentStatus: "submitted", idOfCustomer: coastal, products: [line(1000, 1)] });
  insert("Order", {
    _id: ids.oldOrder,
    originalEnquiryId: ids.convertedEnquiry,
    idOfCustomer: aarav,
    po: arrivedPo(old),
    products: [line(5, 500, { openingDeliveredQty: 5 })],
  });
  insert("Order", {
    _id: ids.currentOrder,
    idOfCustomer: aarav,
    po: arrivedPo(thisMonth),
    products: [line(40, 300, { discountInPercentage: 10, openingDeliveredQty: 15 })],
  });
}

const tab = async (name: string, productCodeId = ids.valve) => {
  const reply = await standIn.asAdmin("/api/v1/procurement/product-stock-analytics", { productCodeId, tab: name });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data;
};

const sum = (rows: Array<Record<string, number>>, key: string) => rows.reduce((total, row) => total + row[key]!, 0);

describe("product stock analytics", () => {
  beforeEach(() => loadFixture(Date.now()));

  it("gives the code's stock (the ledger's sum), value and pipeline beside every code of its head, zeros where there is nothing", async () => {
    const stock = await tab("stock");
    assert.equal(stock.headName, "Valves");
    const valve = {
      codeId: ids.valve,
      codeName: "GV-1",
      currentStock: 28,
      valueExcl: 4480,
      valueIncl: 5286.4,
      pendingArrival: 80,
      pendingDispatch: 25,
    };
    assert.deepEqual(stock.focusedCode, valve);
    assert.deepEqual(stock.siblingCodes, [
      valve,
      { codeId: ids.spare, codeName: "GV-2", currentStock: 0, valueExcl: 0, valueIncl: 0, pendingArrival: 0, pendingDispatch: 0 },
    ]);
  });

  it("counts orders and unconverted enquiries with an arrived PO as sales, each converted enquiry once", async () => {
    const sales = await tab("sales");
    assert.equal(sales.trend.length, 12);
    assert.deepEqual(sales.trend.at(-1), { label: sales.trend.at(-1).label, qty: 48, value: 13360 });
    assert.equal(sum(sales.trend, "qty"), 48);
    assert.deepEqual(
      sales.highestAmount.map((row: { totalAmount: number }) => row.totalAmount),
      [10800, 2560, 2500],
    );
    assert.deepEqual(
      sales.highestPrice.map((row: { pricePerUnit: number }) => row.pricePerUnit),
      [500, 320, 300],
    );
    assert.deepEqual(
      sales.recent.map((row: { _source: string; _sourceId: string; customerName: string }) => [row._source, row._sourceId, row.customerName]),
      [
        ["enquiry", ids.openEnquiry, "Coastal Agro Industries"],
        ["order", ids.currentOrder, "Aarav Engineering Works"],
        ["order", ids.oldOrder, "Aarav Engineering Works"],
      ],
    );
  });

  it("counts only placed purchase orders as purchases, with each line's description, HSN and makes", async () => {
    const purchase = await tab("purchase");
    assert.deepEqual(purchase.trend.at(-1), { label: purchase.trend.at(-1).label, qty: 20, value: 4200 });
    assert.equal(sum(purchase.trend, "qty"), 20);
    assert.deepEqual(
      purchase.highestPrice.map((row: { pricePerUnit: number }) => row.pricePerUnit),
      [210, 150],
    );
    const [latest] = purchase.recent;
    assert.equal(purchase.recent.length, 2);
    assert.deepEqual(
      { ...latest, poDate: undefined },
      {
        _sourceId: ids.sentPo,
        supplierName: "Deccan Steel Traders",
        qty: 20,
        pricePerUnit: 210,
        totalAmount: 4200,
        poDate: undefined,
        description: "<p>Brass <b>body</b></p>",
        hsnCode: 8481,
        makeNames: ["Tata Steel"],
      },
    );
  });

  it("carries the stock from before the window through each month's ins and outs, a rack-to-rack move counting neither", async () => {
    const movement = await tab("movement");
    assert.equal(movement.initialStock, 12);
    assert.equal(movement.initialStockValue, 1920);
    assert.equal(movement.trend.length, 12);
    assert.deepEqual(
      movement.trend
        .slice(0, -1)
        .map((month: { monthEndStock: number; arrivedQty: number; dispatchedQty: number }) => [
          month.monthEndStock,
          month.arrivedQty,
          month.dispatchedQty,
        ]),
      Array.from({ length: 11 }, () => [12, 0, 0]),
    );
    assert.deepEqual(movement.trend.at(-1), {
      label: movement.trend.at(-1).label,
      arrivedQty: 33,
      arrivedValue: 5280,
      dispatchedQty: 17,
      dispatchedValue: 2720,
      monthEndStock: 28,
      monthEndStockValue: 4480,
    });
  });

  it("refuses users without the right, another tab name and an unknown code", async () => {
    const ask = (body: unknown, as = standIn.asAdmin) => as("/api/v1/procurement/product-stock-analytics", body);
    assert.equal((await ask({ productCodeId: ids.valve, tab: "stock" }, standIn.asSales)).status, 403);
    assert.equal((await ask({ productCodeId: ids.valve, tab: "analytics" })).status, 400);
    assert.equal((await ask({ tab: "stock" })).status, 400);
    assert.equal((await ask({ productCodeId: "65a1c0de00000000000fffff", tab: "stock" })).status, 404);
  });
});

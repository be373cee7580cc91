import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { deccan, msp25, msPipes, piece, pvcElbow, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/${path}`;
const firmId = () => store().get("Supplier", deccan)!.firmId;

/** A supplier of MS pipes by Tata with one contact, and an enquiry of those pipes and an elbow of a make nobody stocks. */
function fixture() {
  const supplier = store().insert("Supplier", { firmId: firmId(), name: "Pipe House 2", productCategory: [msPipes], makes: [tataSteel] })._id;
  const contact = store().insert("SupplierContactPerson", { firmId: firmId(), supplier, name: "Meera", email: "meera@example.com" })._id;
  const rareMake = store().insert("Make", { firmId: firmId(), name: "Rare Make" })._id;
  const enquiry = store().insert("Enquiry", {
    firmId: firmId(),
    products: [
      { _id: "line-1", idOfProductCode: msp25, quantity: 4, unit: piece, make: [tataSteel] },
      { _id: "line-2", idOfProductCode: pvcElbow, quantity: 2, unit: piece, make: [rareMake] },
    ],
  })._id;
  return { supplier, contact, enquiry };
}

describe("supplier match of a sales document", () => {
  it("lists a supplier holding a line's head and make with its first contact, and the lines nobody matches", async () => {
    const { supplier, contact, enquiry } = fixture();
    const reply = await asAdmin(api("po-source/supplier-matches"), { sourceType: "enquiry", sourceId: enquiry });
    assert.equal(reply.status, 200);
    const mine = reply.json.data.suppliers.find((entry: { supplierId: string }) => entry.supplierId === supplier);
    assert.equal(mine.contactPersonId, contact);
    assert.deepEqual(
      mine.products.map((product: Record<string, unknown>) => [
        product.productCodeId,
        product.makeId,
        product.quantity,
        product.sourceEnquiryId,
        product.sourceEnquiryProductOid,
      ]),
      [[msp25, tataSteel, 4, enquiry, "line-1"]],
    );
    assert.deepEqual(
      reply.json.data.unmatchedProducts.map((product: Record<string, unknown>) => [product.makeName, product.quantity]),
      [["Rare Make", 2]],
    );

    const narrowed = await asAdmin(api("po-source/supplier-matches"), { sourceType: "enquiry", sourceId: enquiry, supplierId: supplier });
    assert.deepEqual(
      narrowed.json.data.suppliers.map((entry: { supplierId: string }) => entry.supplierId),
      [supplier],
    );
  });

  it("refuses a user who may not create purchase orders, an unknown document and a wrong source type", async () => {
    const { enquiry } = fixture();
    assert.equal((await asSales(api("po-source/supplier-matches"), { sourceType: "enquiry", sourceId: enquiry })).status, 403);
    assert.equal((await asAdmin(api("po-source/supplier-matches"), { sourceType: "order", sourceId: enquiry })).status, 404);
    assert.equal((await asAdmin(api("po-source/supplier-matches"), { sourceType: "rfq", sourceId: enquiry })).status, 400);
  });
});

describe("a supplier's draft purchase orders", () => {
  it("lists only that supplier's orders in the asked statuses, with their totals", async () => {
    const { supplier, contact } = fixture();
    const order = (currentStatus: string, idOfSupplier = supplier) =>
      store().insert("PurchaseOrder", {
        firmId: firmId(),
        idOfSupplier,
        currentStatus,
        idOfSupplierContactPerson: contact,
        products: [
          { idOfProductCode: msp25, quantity: 3 },
          { idOfProductCode: pvcElbow, quantity: 2 },
        ],
        productsSubtotal: 1500.5,
        totalAmount: 1770.59,
      })._id;
    const draft = order("draft");
    order("sent");
    order("draft", deccan);
    const reply = await asAdmin(api("purchase-order/list"), { supplierId: supplier, statuses: ["draft"], page: 0, limit: 5 });
    assert.equal(reply.status, 200);
    assert.deepEqual(
      reply.json.data.rows.map((row: Record<string, unknown>) => [row._id, row.totalQuantity, row.totalAmount, row.supplierContactPersonName]),
      [[draft, 5, 1770.59, "Meera"]],
    );
    assert.deepEqual([reply.json.data.rows[0].productCodeNames.length, reply.json.data.rows[0].currentStatus], [2, "draft"]);
    assert.equal((await asSales(api("purchase-order/list"), { supplierId: supplier, statuses: ["draft"] })).status, 403);
  });
});

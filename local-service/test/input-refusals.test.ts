import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, aaravContact, deccan, deccanContact, deccanInvitation, metre, msp25, msPipes, tataSteel } from "./support/seed-ids.ts";
import { newHeadForm } from "./support/record-forms.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;

const long = (length: number) => "x".repeat(length);
const customer = { customerName: "Bharat Valves", gstNumber: "24AAACB1234C1Z9", defaultQuotationTerms: "", defaultInvoiceTerms: "" };
const supplier = { name: "Konkan Pipes", makes: [tataSteel], productCategory: [msPipes], gstNumber: "27AAACK1111K1Z1" };
const head = newHeadForm;
const code = {
  name: "MSP-80NB",
  head: msPipes,
  allowedUnit: [metre],
  defaultDescription: "",
  hsnCode: 7306,
  defaultTaxRate: 18,
  isHsnSameAlways: false,
  isTaxRateSameAlways: false,
};

describe("text lengths", () => {
  it("refuses text over its field's limit with the field's path, and stores nothing", async () => {
    const cases: Array<[path: string, body: object, field: string]> = [
      ["/api/v1/records/customer/add", { ...customer, customerName: long(201) }, "customerName"],
      ["/api/v1/records/customer/add", { ...customer, address: { city: long(201) } }, "address.city"],
      ["/api/v1/records/customer/add", { ...customer, defaultInvoiceTerms: long(50_001) }, "defaultInvoiceTerms"],
      ["/api/v1/records/supplier/add", { ...supplier, gstNumber: long(101) }, "gstNumber"],
      ["/api/v1/records/supplier/update", { _id: deccan, data: { ...supplier, gstNumber: long(101) } }, "gstNumber"],
      ["/api/v1/records/supplier-contact-person/add", { name: "N", email: `${long(250)}@x.in`, supplier: deccan }, "email"],
      ["/api/v1/records/product-head/add", { ...head, defaultDescription: long(50_001) }, "defaultDescription"],
      ["/api/v1/records/product-code/add", { ...code, name: long(201) }, "name"],
      ["/api/auth/login", { firmUsername: "demo", username: "admin", password: long(257), deviceClass: "pc" }, "password"],
    ];
    for (const [path, body, field] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 400, `${path} ${field}`);
      assert.deepEqual(
        reply.json.data.issues.map((issue: { path: string }) => issue.path),
        [field],
        path,
      );
      assert.match(reply.json.message, /^Must be at most \d+ characters$/);
    }
    const found = await asAdmin("/api/v1/records/customer/search", { query: "x".repeat(20), neededFields: "customerName", limit: 30 });
    assert.deepEqual(found.json.data ?? [], []);
  });
});

describe("JSON bodies", () => {
  it("take UTF-8 only", async () => {
    const send = (contentType: string, body: Buffer | string) =>
      fetch(`${standIn.fx.url}/api/v1/records/make/add`, {
        method: "POST",
        headers: { "content-type": contentType, ...standIn.admin },
        body: typeof body === "string" ? body : new Blob([new Uint8Array(body)]),
      });
    const cases: Array<[contentType: string, body: Buffer | string, status: number, code?: string]> = [
      ["application/json; charset=utf-16", JSON.stringify({ name: "Havells" }), 415, "UNSUPPORTED_CHARSET"],
      ["application/json; charset=iso-8859-1", JSON.stringify({ name: "Havells" }), 415, "UNSUPPORTED_CHARSET"],
      ["application/json", Buffer.from([0x7b, 0x22, 0x6e, 0x61, 0x6d, 0x65, 0x22, 0x3a, 0x22, 0xff, 0xfe, 0x22, 0x7d]), 400, "INVALID_ENCODING"],
      ["text/plain", JSON.stringify({ name: "Havells" }), 415, "UNSUPPORTED_MEDIA_TYPE"],
      ["application/json; charset=UTF-8", JSON.stringify({ name: "Bosch ✓" }), 200],
    ];
    for (const [contentType, body, status, code] of cases) {
      const res = await send(contentType, body);
      const reply = await res.json();
      assert.equal(res.status, status, contentType);
      if (code) assert.equal(reply.code, code, contentType);
    }
    const found = await asAdmin("/api/v1/records/make/search", { query: "bosch", neededFields: "name", limit: 30 });
    assert.deepEqual(
      found.json.data.map((make: { name: string }) => make.name),
      ["Bosch ✓"],
    );
  });
});

describe("duplicate names", () => {
  it("refuses the same name, trimmed, without case, invisible characters or doubled blanks, within each kind's scope", async () => {
    const headId = (await asAdmin("/api/v1/records/product-head/add", head)).json.data._id;
    const cases: Array<[path: string, body: object, message: string]> = [
      ["/api/v1/records/make/add", { name: " tata steel " }, 'A manufacturer named "tata steel" already exists.'],
      ["/api/v1/records/product-unit/add", { name: "METRE", shortform: "m2" }, 'A unit named "METRE" already exists.'],
      ["/api/v1/records/product-head/add", { ...head, name: " ms pipes" }, 'A product head named "ms pipes" already exists.'],
      ["/api/v1/records/product-head/update", { ...head, _id: headId, name: "MS PIPES" }, 'A product head named "MS PIPES" already exists.'],
      ["/api/v1/records/supplier/add", { ...supplier, name: "deccan steel traders " }, 'A supplier named "deccan steel traders" already exists.'],
      [
        "/api/v1/records/customer/add",
        { ...customer, customerName: "AARAV ENGINEERING WORKS" },
        'A customer named "AARAV ENGINEERING WORKS" already exists.',
      ],
      ["/api/v1/records/make/add", { name: "Tata\u200b Steel" }, 'A manufacturer named "Tata\u200b Steel" already exists.'],
      [
        "/api/v1/records/supplier/add",
        { ...supplier, name: "Deccan  Steel\u00a0Traders" },
        'A supplier named "Deccan  Steel\u00a0Traders" already exists.',
      ],
      [
        "/api/v1/records/customer/add",
        { ...customer, customerName: "Aarav Engi\u00adneering\u200c Works" },
        'A customer named "Aarav Engi\u00adneering\u200c Works" already exists.',
      ],
    ];
    assert.equal((await asAdmin("/api/v1/records/product-code/add", code)).status, 200);
    cases.push([
      "/api/v1/records/product-code/add",
      { ...code, name: "msp-80nb" },
      'A product code named "msp-80nb" already exists under this product head.',
    ]);
    for (const [path, body, message] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 409, path);
      assert.equal(reply.json.code, "DUPLICATE_NAME", path);
      assert.equal(reply.json.message, message);
    }
    // The same code name under another head, and a record keeping its own name, are fine.
    assert.equal((await asAdmin("/api/v1/records/product-code/add", { ...code, head: headId })).status, 200);
    assert.equal((await asAdmin("/api/v1/records/make/update", { _id: tataSteel, name: "TATA STEEL" })).status, 200);
  });
});

describe("numbers and dates", () => {
  const day = Date.UTC(2026, 3, 1, 6, 30);
  const line = {
    idOfProductCode: msp25,
    unit: metre,
    quantity: 10,
    pricePerUnit: 450,
    hsnCode: 7306,
    discountInPercentage: 0,
    taxRateInPercentage: 18,
    description: "",
    make: [tataSteel],
  };
  const enquiry = (changes: object) => ({
    idOfCustomer: aarav,
    idOfContactPerson: aaravContact,
    dateOfEnquiry: day,
    enquiryNo: "",
    modeOfEnquiry: "Mail",
    attachments: [],
    products: [{ ...line, productCategory: msPipes, ...changes }],
  });
  const order = (changes: object, lineChanges: object = {}) => ({
    idOfSupplier: deccan,
    idOfSupplierContactPerson: deccanContact,
    dateOfPo: day,
    poNumber: "PO-1",
    supplierQuotationNo: "",
    offerDate: null,
    products: [{ ...line, ...lineChanges }],
    ...changes,
  });
  const cartLine = (quantity: number) => ({
    idOfProductCode: msp25,
    productHeadId: msPipes,
    makes: [],
    quantity,
    suppliers: [{ supplierId: deccan, supplierContactPersonId: deccanContact }],
  });
  const staffQuotation = (rate: number) => ({
    vendorInvitationId: deccanInvitation,
    quotation: {
      currency: "INR",
      paymentTerms: "",
      deliveryDays: null,
      validityDays: null,
      notes: "",
      attachments: [],
      quotationNo: "",
      dateOfOffer: null,
      lines: [
        { lineItemId: "65a1c0de0000000000006c11", rate, taxRatePercent: 18, discountPercent: 0, deliveryDays: null, remarks: "", isNoBid: false },
      ],
    },
  });
  const delivery = (deliveryDate: number) => ({
    orderId: "65a1c0de0000000000000f01",
    deliveryDate,
    products: [{ productId: "p", quantity: 1, fromGodownId: "g", fromRoomId: "r", fromRackId: "k" }],
  });

  it("refuses figures outside the model's bounds with 400 naming the field, and stores nothing", async () => {
    const counts = () =>
      ["Enquiry", "PurchaseOrder", "SourcingEvent"].map((kind) => standIn.fx.service.context.store.findAll(kind, () => true).length);
    const before = counts();
    const cases: Array<[path: string, body: object, field: string, message?: string]> = [
      [
        "/api/v1/records/enquiry/add",
        enquiry({ taxRateInPercentage: -50 }),
        "products.0.taxRateInPercentage",
        "Product 1: taxRateInPercentage: Tax rate must be one of 0, 5, 12, 18 or 28",
      ],
      ["/api/v1/records/enquiry/add", enquiry({ taxRateInPercentage: 1e308 }), "products.0.taxRateInPercentage"],
      ["/api/v1/records/enquiry/add", enquiry({ taxRateInPercentage: 7 }), "products.0.taxRateInPercentage"],
      ["/api/v1/records/enquiry/add", enquiry({ quantity: 1e308 }), "products.0.quantity", "Product 1: quantity: Must be at most 1000000000"],
      ["/api/v1/records/enquiry/add", enquiry({ pricePerUnit: 1e308 }), "products.0.pricePerUnit"],
      ["/api/v1/records/enquiry/add", enquiry({ discountInPercentage: 150 }), "products.0.discountInPercentage"],
      ["/api/v1/procurement/purchase-order/add", order({}, { quantity: 1e308 }), "products.0.quantity"],
      ["/api/v1/procurement/purchase-order/add", order({}, { pricePerUnit: 1e308 }), "products.0.pricePerUnit"],
      ["/api/v1/procurement/purchase-order/add", order({ dateOfPo: 1e20 }), "dateOfPo", "dateOfPo: Must be a date from 1 Jan 1900 to 31 Dec 9999"],
      ["/api/v1/procurement/purchase-order/add", order({ dateOfPo: -8.64e15 }), "dateOfPo"],
      ["/api/v1/procurement/cart/add-line", cartLine(1e308), "quantity"],
      ["/api/v1/procurement/quotation/submit-staff", staffQuotation(1e308), "quotation.lines.0.rate"],
      ["/api/v1/inventory/delivery/generate", delivery(-1e300), "deliveryDate"],
    ];
    for (const [path, body, field, message] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 400, `${path} ${field}`);
      assert.deepEqual(
        reply.json.data.issues.map((issue: { path: string }) => issue.path),
        [field],
        `${path} ${field}`,
      );
      if (message) assert.equal(reply.json.message, message);
    }
    assert.deepEqual(counts(), before);
    // The same bodies within bounds are taken.
    assert.equal((await asAdmin("/api/v1/records/enquiry/add", enquiry({ quantity: 1e9, taxRateInPercentage: 28 }))).status, 200);
    assert.equal((await asAdmin("/api/v1/procurement/purchase-order/add", order({ dateOfPo: Date.UTC(9999, 11, 31) }))).status, 200);
  });

  it("refuses an RFQ closing date past the bounds", async () => {
    assert.equal((await asAdmin("/api/v1/procurement/cart/add-line", cartLine(4))).status, 200);
    const eventId = (await asAdmin("/api/v1/procurement/cart/view", {})).json.data.eventId;
    const reply = await asAdmin("/api/v1/procurement/event/update", { eventId, patch: { closingDate: 9e15 } });
    assert.deepEqual([reply.status, reply.json.data.issues.map((issue: { path: string }) => issue.path)], [400, ["patch.closingDate"]]);
  });
});

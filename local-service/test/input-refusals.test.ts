import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { deccan, metre, msPipes, tataSteel } from "./support/seed-ids.ts";
import { newHeadForm } from "./support/record-forms.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;

const long = (length: number) => "x".repeat(length);
const customer = { customerName: "Bharat Valves", gstNumber: "24AAACB1234C1Z9", defaultQuotationTerms: "", defaultInvoiceTerms: "" };
const supplier = { name: "Konkan Pipes", makes: [tataSteel], productCategory: [msPipes], gstNumber: "27AAACK1111K1Z1" };
const head = newHeadForm;
const code = { name: "MSP-80NB", head: msPipes, allowedUnit: [metre], defaultDescription: "", hsnCode: 7306, defaultTaxRate: 18, isHsnSameAlways: false, isTaxRateSameAlways: false };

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
      assert.deepEqual(reply.json.data.issues.map((issue: { path: string }) => issue.path), [field], path);
      assert.match(reply.json.message, /^Must be at most \d+ characters$/);
    }
    const found = await asAdmin("/api/v1/records/customer/search", { query: "x".repeat(20), neededFields: "customerName", limit: 30 });
    assert.deepEqual(found.json.data ?? [], []);
  });
});

describe("JSON bodies", () => {
  it("take UTF-8 only", async () => {
    const send = (contentType: string, body: Buffer | string) =>
      fetch(`${standIn.fx.url}/api/v1/records/make/add`, { method: "POST", headers: { "content-type": contentType, ...standIn.admin }, body: typeof body === "string" ? body : new Blob([new Uint8Array(body)]) });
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
    assert.deepEqual(found.json.data.map((make: { name: string }) => make.name), ["Bosch ✓"]);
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
      ["/api/v1/records/customer/add", { ...customer, customerName: "AARAV ENGINEERING WORKS" }, 'A customer named "AARAV ENGINEERING WORKS" already exists.'],
      ["/api/v1/records/make/add", { name: "Tata\u200b Steel" }, 'A manufacturer named "Tata\u200b Steel" already exists.'],
      ["/api/v1/records/supplier/add", { ...supplier, name: "Deccan  Steel\u00a0Traders" }, 'A supplier named "Deccan  Steel\u00a0Traders" already exists.'],
      ["/api/v1/records/customer/add", { ...customer, customerName: "Aarav Engi\u00adneering\u200c Works" }, 'A customer named "Aarav Engi\u00adneering\u200c Works" already exists.'],
    ];
    assert.equal((await asAdmin("/api/v1/records/product-code/add", code)).status, 200);
    cases.push(["/api/v1/records/product-code/add", { ...code, name: "msp-80nb" }, 'A product code named "msp-80nb" already exists under this product head.']);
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

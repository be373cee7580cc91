import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, aaravContact, deccan, deccanContact, jindal, msPipes, pvcFittings, supreme, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

// Seed: "Aarav Engineering Works" has one contact person; "Deccan Steel Traders" supplies the makes
// Tata Steel and Jindal and the head "MS Pipes", which allows both makes.

/** An id no record has. */
const stranger = "65a1c0de00000000000000ff";

const standIn = signedInService();
const { asAdmin, asSales, view } = standIn;

const customer = {
  customerName: "Bharat Valves",
  address: { plotNo: "4", street: "GIDC", city: "Vadodara", state: "Gujarat", country: "India", postalCode: "390010" },
  gstNumber: "24AAACB1234C1Z9",
  defaultQuotationTerms: " ",
  defaultInvoiceTerms: " ",
};
const supplier = { name: "Konkan Pipes", makes: [tataSteel], productCategory: [msPipes], gstNumber: "27AAACK1111K1Z1", defaultPOTerms: " " };

describe("customers and their contact persons", () => {
  it("adds and updates a customer, and adds and updates a contact person of it", async () => {
    const added = await asSales("/api/v1/records/customer/add", customer);
    assert.equal(added.status, 200);
    assert.equal(added.json.success, true);
    const id = added.json.data._id;
    assert.equal((await view("customer", id)).defaultQuotationTerms, " ");

    const updated = await asAdmin("/api/v1/records/customer/update", { _id: id, data: { ...customer, customerName: "Bharat Valves Ltd" } });
    assert.equal(updated.json.success, true);
    assert.equal((await view("customer", id)).customerName, "Bharat Valves Ltd");

    const person = {
      salutation: "Ms.",
      firstName: "Meera",
      lastName: "Shah",
      email: "meera@bharat.example",
      phoneNumber: "9876543210",
      post: " ",
      company: id,
    };
    const personAdded = await asSales("/api/v1/records/contact-person/add", person);
    assert.equal(personAdded.status, 200);
    const personId = personAdded.json.data._id;
    const changed = await asAdmin("/api/v1/records/contact-person/update", { ...person, company: undefined, post: "Buyer", _id: personId });
    assert.equal(changed.status, 200);
    const stored = await view("contact-person", personId);
    assert.equal(stored.post, "Buyer");
    assert.equal(stored.company, id);
  });

  it("refuses bad input with the form's message and changes nothing", async () => {
    const cases: Array<[path: string, body: unknown, status: number, message?: string]> = [
      ["/api/v1/records/customer/add", { ...customer, customerName: "   " }, 400, "Customer name is required"],
      ["/api/v1/records/customer/update", { _id: aarav }, 400, "data is required"],
      ["/api/v1/records/customer/update", { _id: stranger, data: customer }, 404],
      ["/api/v1/records/customer/update", { _id: "../x", data: customer }, 400],
      [
        "/api/v1/records/contact-person/add",
        { firstName: "A", lastName: "B", email: "not-mail", post: " ", company: aarav },
        400,
        "Invalid email address",
      ],
      ["/api/v1/records/contact-person/add", { firstName: "A", lastName: "B", email: "a@b.in", post: " ", company: stranger }, 404],
      ["/api/v1/records/contact-person/update", { firstName: "A", lastName: "B", email: "a@b.in", post: " ", _id: stranger }, 404],
    ];
    for (const [path, body, status, message] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, status, `${path} ${JSON.stringify(body)}`);
      assert.equal(reply.json.success, false);
      if (message) assert.equal(reply.json.message, message);
    }
    assert.equal((await view("customer", aarav)).customerName, "Aarav Engineering Works");
    assert.equal(
      (await asAdmin("/api/v1/records/contact-person/view", { type: "index", index: { start: 0, end: 20 }, customerId: aarav })).json.data.length,
      1,
    );
  });

  it("refuses users without the right", async () => {
    const cases: Array<[path: string, body: unknown]> = [
      ["/api/v1/records/customer/update", { _id: aarav, data: customer }],
      ["/api/v1/records/contact-person/update", { _id: aaravContact, firstName: "X", lastName: "Y", email: "x@y.in", post: "" }],
      ["/api/v1/records/supplier/add", supplier],
      ["/api/v1/records/supplier/update", { _id: deccan, data: supplier }],
      ["/api/v1/records/supplier-contact-person/add", { name: "N", email: "n@x.in", supplier: deccan }],
      ["/api/v1/records/purchase-order-personalisation/default-terms", {}],
    ];
    for (const [path, body] of cases) assert.equal((await asSales(path, body)).status, 403, path);
    assert.equal((await view("customer", aarav)).customerName, "Aarav Engineering Works");
  });

  it("answers the firm's default terms, empty when none are set", async () => {
    const quotation = await asSales("/api/v1/records/quotation-personalisation/default-terms", {});
    assert.match(quotation.json.data.defaultTerms, /^Prices are ex-works/);
    const po = await asAdmin("/api/v1/records/purchase-order-personalisation/default-terms", {});
    assert.match(po.json.data.defaultTerms, /^<p>Delivery within 10 days/);
    const { store } = standIn.fx.service.context;
    for (const record of store.findAll("QuotationPersonalisation", () => true)) store.remove("QuotationPersonalisation", record._id);
    const none = await asAdmin("/api/v1/records/quotation-personalisation/default-terms", {});
    assert.equal(none.json.data.defaultTerms, "");
  });
});

describe("suppliers and their contact persons", () => {
  it("adds a supplier only with a GST number, but updates one without it", async () => {
    const refused = await asAdmin("/api/v1/records/supplier/add", { ...supplier, gstNumber: "" });
    assert.equal(refused.status, 400);
    assert.equal(refused.json.message, "GST number is required");
    const added = await asAdmin("/api/v1/records/supplier/add", supplier);
    assert.equal(added.status, 200);
    const id = added.json.data._id;
    const updated = await asAdmin("/api/v1/records/supplier/update", { _id: id, data: { ...supplier, gstNumber: "" } });
    assert.equal(updated.status, 200);
    assert.equal((await view("supplier", id)).gstNumber, "");
  });

  it("refuses makes and product heads that are not the firm's", async () => {
    const reply = await asAdmin("/api/v1/records/supplier/add", { ...supplier, makes: [stranger] });
    assert.equal(reply.status, 400);
    assert.equal(reply.json.code, "UNKNOWN_REFERENCE");
  });

  it("warns with SUPPLIER_MEMBER_IN_USE when a removed member is still needed, and saves with allowCascade", async () => {
    const data = { ...supplier, name: "Deccan Steel Traders", makes: [jindal], productCategory: [msPipes] };
    const warned = await asAdmin("/api/v1/records/supplier/update", { _id: deccan, data });
    assert.equal(warned.status, 409);
    assert.equal(warned.json.code, "SUPPLIER_MEMBER_IN_USE");
    assert.deepEqual(warned.json.data.removedSet, [tataSteel]);
    assert.deepEqual(warned.json.data.breakdown.buckets, [
      { sourceKey: "ProductHead", total: 1 },
      { sourceKey: "Supplier", total: 1 },
    ]);
    assert.deepEqual((await view("supplier", deccan)).makes, [tataSteel, jindal]);

    const saved = await asAdmin("/api/v1/records/supplier/update", { _id: deccan, allowCascade: true, data });
    assert.equal(saved.status, 200);
    assert.deepEqual((await view("supplier", deccan)).makes, [jindal]);
  });

  it("lets members go that nothing still ties, and names a removed product head by its id", async () => {
    // Dropping the head and both of its makes together leaves nothing tied.
    const free = await asAdmin("/api/v1/records/supplier/update", {
      _id: deccan,
      data: { ...supplier, makes: [supreme], productCategory: [pvcFittings] },
    });
    assert.equal(free.status, 200);
    // PVC Fittings allows Supreme, which the supplier keeps.
    const headTied = await asAdmin("/api/v1/records/supplier/update", { _id: deccan, data: { ...supplier, makes: [supreme], productCategory: [] } });
    assert.equal(headTied.status, 409);
    assert.deepEqual(headTied.json.data.removedSet, [pvcFittings]);
    assert.equal(headTied.json.data.breakdown.buckets.find((bucket: { sourceKey: string }) => bucket.sourceKey === "Supplier").total, 1);
  });

  it("adds and updates a supplier contact person and refuses bad input", async () => {
    const added = await asAdmin("/api/v1/records/supplier-contact-person/add", {
      salutation: "",
      name: "Sunil",
      email: "sunil@deccan.example",
      supplier: deccan,
    });
    assert.equal(added.status, 200);
    const person = await view("supplier-contact-person", added.json.data._id);
    assert.equal(person.supplier, deccan);
    assert.equal(person.phoneNumber, "");

    const blankName = await asAdmin("/api/v1/records/supplier-contact-person/add", { name: "  ", email: "x@y.in", supplier: deccan });
    assert.equal(blankName.json.message, "Name is required");
    const otherFirm = await asAdmin("/api/v1/records/supplier-contact-person/add", { name: "X", email: "x@y.in", supplier: stranger });
    assert.equal(otherFirm.status, 404);

    const update = {
      salutation: "Mr.",
      name: "Ravi Reddy",
      email: "ravi@deccansteel.example",
      phoneNumber: "9000033333",
      post: "Sales Head",
      secondaryEmail: "",
      secondaryPhoneNumber: "",
      _id: deccanContact,
    };
    assert.equal((await asAdmin("/api/v1/records/supplier-contact-person/update", update)).status, 200);
    assert.equal((await view("supplier-contact-person", deccanContact)).post, "Sales Head");
    const badMail = await asAdmin("/api/v1/records/supplier-contact-person/update", { ...update, email: "ravi" });
    assert.equal(badMail.json.message, "Invalid email address");
  });
});

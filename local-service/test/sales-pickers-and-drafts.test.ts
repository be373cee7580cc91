import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, aaravContact, msPipes, pvcFittings } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

const firstDraft = "65a1c0de00000000000d0001";
const lastDraft = "65a1c0de00000000000d0015";
const firstDraftLine = "65a1c0de00000000000e0001";
const freight = "65a1c0de00000000000c0001";

const chargeTitles = async (body: Record<string, unknown>) =>
  (await asSales("/api/v1/records/additional-charge/view", { type: "index", index: { start: 0, end: 20 }, ...body })).json.data.map(
    (charge: { title: string }) => charge.title,
  );

describe("charge types", () => {
  it("are listed to every signed-in user, filtered by the view's own query, and read by id", async () => {
    assert.deepEqual(await chargeTitles({}), ["Freight", "Packing", "Rebate"]);
    assert.deepEqual(await chargeTitles({ query: " pack" }), ["Packing"]);
    assert.deepEqual(await chargeTitles({ query: "(" }), []);
    const one = await asSales("/api/v1/records/additional-charge/view", { type: "id", value: freight });
    assert.deepEqual(
      { title: one.json.data.title, rate: one.json.data.taxRateInPercentage, negative: one.json.data.allowNegative },
      { title: "Freight", rate: 18, negative: false },
    );
    const refused = await asSales("/api/v1/records/additional-charge/view", { type: "index", index: { start: 0, end: 20 }, query: 7 });
    assert.equal(refused.status, 400);
  });
});

describe("makes of a head", () => {
  it("are what the view and the search give for a productHead, and every make without one", async () => {
    const names = async (path: string, body: Record<string, unknown>) =>
      (await asSales(`/api/v1/records/make/${path}`, { neededFields: "name _id", ...body })).json.data.map((make: { name: string }) => make.name);
    const index = { type: "index", index: { start: 0, end: 9999 } };
    assert.deepEqual(await names("view", { ...index, productHead: msPipes }), ["Tata Steel", "Jindal"]);
    assert.deepEqual(await names("view", { ...index, productHead: pvcFittings }), ["Supreme"]);
    assert.deepEqual(await names("search", { query: "a", productHead: msPipes }), ["Tata Steel", "Jindal"]);
    assert.equal((await names("view", { ...index, productHead: "" })).length, 4);
    assert.equal((await asSales("/api/v1/records/make/view", { ...index, productHead: "nope" })).status, 400);
  });
});

describe("enquiry drafts", () => {
  const page = (start: number, end: number, read = asAdmin) => read("/api/v1/records/enquiry-draft/view", { type: "index", index: { start, end } });

  it("come twenty to a page with their count and the names the list shows", async () => {
    const first = await page(0, 20);
    assert.equal(first.json.data.length, 20);
    assert.equal(first.json.totalCount, 21);
    const [draft] = first.json.data;
    assert.equal(draft._id, firstDraft);
    assert.equal(draft.idOfCustomer, aarav);
    assert.equal(draft.idOfContactPerson, aaravContact);
    assert.equal(draft.nameOfCustomer, "Aarav Engineering Works");
    assert.equal(draft.nameOfContactPerson, "Mr. Vikram Joshi");
    assert.equal(draft.nameOfCreatedBy, "Firm Administrator");
    assert.equal(draft.nameOfUpdatedBy, "Sneha Kulkarni");
    assert.deepEqual(
      draft.products.map((line: Record<string, unknown>) => [line.nameOfProductCode, line.quantity, line.nameOfUnit]),
      [["MSP-25NB-HEAVY", 10, "Metre"]],
    );
    const second = await page(20, 40);
    assert.deepEqual(
      second.json.data.map((row: { _id: string }) => row._id),
      [lastDraft],
    );
  });

  it("are deleted by whoever may record enquiries, and only the firm's own", async () => {
    const deleted = await asAdmin("/api/v1/records/enquiry-draft/delete", { _id: lastDraft });
    assert.equal(deleted.status, 200);
    assert.equal(deleted.json.message, "Draft deleted");
    assert.equal((await page(0, 20)).json.totalCount, 20);
    assert.equal((await page(20, 40)).json.data.length, 0);

    const again = await asSales("/api/v1/records/enquiry-draft/delete", { _id: lastDraft });
    assert.equal(again.status, 404);
    const badId = await asSales("/api/v1/records/enquiry-draft/delete", { _id: "../x" });
    assert.equal(badId.status, 400);
  });

  it("are refused to users who may not record enquiries", async () => {
    const clerk = { sessiontoken: (await standIn.fx.session("clerk")).token };
    const read = await standIn.fx.post("/api/v1/records/enquiry-draft/view", { type: "index", index: { start: 0, end: 20 } }, clerk);
    assert.equal(read.status, 403);
    const removed = await standIn.fx.post("/api/v1/records/enquiry-draft/delete", { _id: firstDraft }, clerk);
    assert.equal(removed.status, 403);
    assert.equal((await page(0, 20)).json.totalCount, 21);
  });
});

describe("the product card of a line", () => {
  it("gives the head, both descriptions, the HSN code and the make names", async () => {
    const reply = await asSales("/api/v1/records/enquiry/get-product-by-id", { productId: firstDraftLine });
    assert.equal(reply.status, 200);
    assert.deepEqual(reply.json.data, {
      productHead: "MS Pipes",
      productHeadId: "65a1c0de000000000000000b",
      productDescription: "",
      customDescription: "<p>Enquired by mail: regular.</p>",
      HSNCode: 7306,
      make: ["Tata Steel"],
    });
  });

  it("answers 404 for a line nobody has and 400 for a malformed id", async () => {
    assert.equal((await asSales("/api/v1/records/enquiry/get-product-by-id", { productId: "65a1c0de00000000000e00ff" })).status, 404);
    assert.equal((await asSales("/api/v1/records/enquiry/get-product-by-id", { productId: { $ne: null } })).status, 400);
  });
});

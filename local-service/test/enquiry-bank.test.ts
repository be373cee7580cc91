import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  aarav,
  aaravContact,
  adminUser,
  filedEnquiry,
  highPriorityFolder,
  lostEnquiry,
  msPipes,
  pendingEnquiry,
  poArrivedEnquiry,
  pvcElbow,
  quarterFolder,
  queuedEnquiry,
  regretEnquiry,
  submittedEnquiry,
  supreme,
  tataSteel,
  twoLinePipesEnquiry,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const firmId = () => store().get("Enquiry", pendingEnquiry)!.firmId;

const view = "/api/v1/records/enquiry/view";
const count = "/api/v1/records/enquiry/get-count";
const findByNumber = "/api/v1/records/enquiry/find-by-quotation-number";

// The seed's enquiries by a short name, in the order of their dates.
const names: Record<string, string> = {
  [lostEnquiry]: "lost",
  [regretEnquiry]: "regret",
  [pendingEnquiry]: "pending",
  [submittedEnquiry]: "submitted",
  [poArrivedEnquiry]: "poArrived",
  [queuedEnquiry]: "queued",
  [filedEnquiry]: "filed",
  [twoLinePipesEnquiry]: "pipes",
};

type Ask = typeof asAdmin;

async function listed(filters: object | undefined, ask: Ask = asAdmin, order: object = {}): Promise<string[]> {
  const reply = await ask(view, { type: "index", index: { start: 0, end: 20 }, sortBy: "dateOfEnquiry", sort: "asc", filters, ...order });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  const counted = await ask(count, { filters });
  assert.equal(counted.json.data.totalCount, reply.json.data.length);
  return reply.json.data.map((row: { _id: string }) => names[row._id] ?? row._id);
}

/** The text of a day's UTC midnight, as the bank's date ranges carry it. */
const day = (year: number, month: number, date: number) => String(Date.UTC(year, month - 1, date));

function addEnquiry(enquiryNo: string, fields: Record<string, unknown> = {}): string {
  const base = store().get("Enquiry", pendingEnquiry)!;
  const { _id, createdAt: _createdAt, updatedAt: _updatedAt, ...rest } = base;
  return store().insert("Enquiry", { ...rest, enquiryNo, ...fields })._id;
}

describe("the enquiry bank's filter", () => {
  it("applies each key of the filter", async () => {
    const cases: Array<[string, object, string[]]> = [
      ["status", { status: "submitted" }, ["submitted", "queued", "filed"]],
      ["customer and contact person", { customerId: aarav, contactPersonId: aaravContact }, ["lost", "pending", "pipes", "poArrived", "filed"]],
      ["product head", { productHeadId: msPipes }, ["pending", "pipes", "poArrived", "queued"]],
      ["product code", { productCodeId: pvcElbow }, ["submitted", "filed"]],
      ["creator", { userId: adminUser }, ["lost", "regret", "pending", "submitted", "pipes", "poArrived", "queued", "filed"]],
      ["creator nobody is", { userId: aarav }, []],
      ["folders, any of them", { folderIds: [highPriorityFolder, quarterFolder] }, ["filed"]],
      ["makes, all of them", { makeIds: [tataSteel] }, ["pending", "queued"]],
      ["makes no line holds together", { makeIds: [tataSteel, supreme] }, []],
      ["offer-number bounds", { startOfferNo: 101, endOfferNo: 103 }, ["lost", "submitted", "queued"]],
      ["amount before discount and tax", { minAmount: 50000 }, ["lost", "pending"]],
      ["amount after discount", { minAmount: 50000, withDiscount: true }, ["pending"]],
      ["amount with tax, without discount", { maxAmount: 50000, withTax: true }, ["regret", "submitted", "pipes", "queued", "filed"]],
      [
        "amount after discount with tax",
        { maxAmount: 50000, withDiscount: true, withTax: true },
        ["regret", "submitted", "pipes", "poArrived", "queued", "filed"],
      ],
      ["queued only", { queued: true }, ["queued"]],
      ["enquiry number text", { enquiryNoRegex: "enq-2026" }, ["filed"]],
      ["offer dates", { startOfferDate: day(2026, 11, 1), endOfferDate: day(2026, 11, 21) }, ["submitted", "poArrived", "filed"]],
      ["order dates", { startOrderDate: day(2026, 11, 1), endOrderDate: day(2026, 11, 30) }, ["poArrived"]],
    ];
    for (const [what, filters, expected] of cases) {
      assert.deepEqual(await listed(filters), expected, what);
    }
  });

  it("includes the whole last day of a range: an enquiry dated 12:00 local on it is listed", async () => {
    // The filed enquiry is dated 20 November 2026, 12:00 in India.
    assert.deepEqual(await listed({ startEnquiryDate: day(2026, 11, 20), endEnquiryDate: day(2026, 11, 20) }), ["filed"]);
    assert.deepEqual(await listed({ endEnquiryDate: day(2026, 11, 19), startEnquiryDate: day(2026, 11, 19) }), []);
  });

  it("files a quotation sent at 00:30 in India on 1 April under 1 April, not under the UTC day before", async () => {
    const sent = addEnquiry("sent-after-midnight", { offerlogs: [{ offerSendDate: Date.parse("2027-03-31T19:00:00.000Z"), by: adminUser }] });
    assert.deepEqual(await listed({ startOfferDate: day(2027, 4, 1), endOfferDate: day(2027, 4, 1) }), [sent]);
    assert.deepEqual(await listed({ startOfferDate: day(2027, 3, 31), endOfferDate: day(2027, 3, 31) }), []);
  });

  it("matches the enquiry number text literally, never as a pattern", async () => {
    const literal = addEnquiry("REF-(a+)+$");
    addEnquiry("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!");
    assert.deepEqual(await listed({ enquiryNoRegex: "(a+)+$" }), [literal]);
    assert.deepEqual(await listed({ enquiryNoRegex: "." }), []);
    const tooLong = await asAdmin(count, { filters: { enquiryNoRegex: "x".repeat(201) } });
    assert.equal(tooLong.status, 400);
  });

  it("matches associated parties only for a user who may see them", async () => {
    store().update("Enquiry", lostEnquiry, { commisionList: [{ idOfCP: aaravContact, amount: 500, isPercentage: false }] });
    assert.deepEqual(await listed({ commissionPersonIds: [aaravContact] }), ["lost"]);
    assert.equal((await listed({ commissionPersonIds: [aaravContact] }, asSales)).length, 8);
  });

  it("sorts by the amount and the offer number, and pages the populated rows without what the bank leaves out", async () => {
    assert.deepEqual((await listed(undefined, asAdmin, { sortBy: "amount", sort: "desc" })).slice(0, 3), ["pending", "lost", "poArrived"]);
    assert.deepEqual(await listed({ startOfferNo: 0 }, asAdmin, { sortBy: "offerNo", sort: "desc" }), [
      "filed",
      "poArrived",
      "queued",
      "lost",
      "submitted",
    ]);
    const page = await asAdmin(view, {
      type: "index",
      index: { start: 0, end: 20 },
      neededFields: "-products.description -commisionList -updatedAt -createdAt",
      populate: ["contactPerson", "customer", "productCode"],
      filters: { folderIds: [highPriorityFolder] },
    });
    const [row] = page.json.data;
    assert.equal(row.nameOfCustomer, "Aarav Engineering Works");
    assert.equal(row.colorOfEnquiryFolder, "#ef4444");
    assert.match(row.quotationNoShort, /10234/);
    assert.equal(row.products[0].nameOfProductCode, "PVC-ELB-90-1IN");
    assert.equal("description" in row.products[0], false);
    assert.equal("createdAt" in row, false);
    assert.equal((await asAdmin("/api/v1/records/enquiry/queued-count")).json.data.count, 1);
  });
});

describe("finding an enquiry by its quotation number", () => {
  it("reads the number in any form: dashes, blanks, padding and revision suffix dropped", async () => {
    for (const rawInput of ["2026-10234-R01", "202610234R01", " 10234 r1", "10234", 10234]) {
      const reply = await asAdmin(findByNumber, { rawInput });
      assert.equal(reply.status, 200, String(rawInput));
      assert.equal(reply.json.data.unambiguous, true);
      assert.deepEqual(
        reply.json.data.candidates.map((c: { id: string; type: string }) => [c.type, c.id]),
        [["enquiry", filedEnquiry]],
        String(rawInput),
      );
    }
    const padded = (await asAdmin(findByNumber, { rawInput: "00101" })).json.data.candidates[0];
    assert.equal(padded.id, submittedEnquiry);
    assert.equal(padded.customerName, "Bharat Infra Projects");
  });

  it("lists every match when the number is ambiguous and answers 404 for none", async () => {
    addEnquiry("copy", { quotationNo: { base: 10234, revision: 0 } });
    const both = await asAdmin(findByNumber, { rawInput: "10234" });
    assert.equal(both.json.data.unambiguous, false);
    assert.equal(both.json.data.candidates.length, 2);
    for (const rawInput of ["999999", "R01", ""]) {
      assert.equal((await asAdmin(findByNumber, { rawInput })).status, 404, rawInput);
    }
  });
});

describe("the bank's user list", () => {
  it("names the firm's users and tells nothing more of them", async () => {
    const { users } = (await asSales("/api/v1/users/list", { hrMode: false })).json.data;
    const admin = users.find((user: { _id: string }) => user._id === adminUser);
    assert.deepEqual(
      Object.keys(admin)
        .filter((key) => admin[key] !== undefined)
        .sort(),
      ["_id", "firstName", "lastName", "name", "username"],
    );
  });
});

describe("enquiry folders", () => {
  const folders = "/api/v1/records/enquiry-folder";

  it("stores a colour only as # and six hex digits", async () => {
    for (const color of ["red", "#abc", "#12345g", "#3b82f6; x"]) {
      const refused = await asAdmin(`${folders}/add`, { name: "Bad", description: "", color });
      assert.equal(refused.status, 400, color);
    }
    const added = await asAdmin(`${folders}/add`, { name: "  Urgent ", description: "Now", color: "#AABBCC" });
    assert.equal(added.json.message, "Folder added successfully.");
    const stored = store().get("EnquiryFolder", added.json.data._id)!;
    assert.deepEqual([stored.name, stored.color, stored.firmId], ["Urgent", "#aabbcc", firmId()]);
    const updated = await asAdmin(`${folders}/update`, { _id: stored._id, name: "Later", description: "", color: "#000000" });
    assert.equal(updated.json.message, "Folder updated.");
    assert.equal(store().get("EnquiryFolder", stored._id)!.name, "Later");
  });

  it("refuses to delete a folder enquiries are filed in until the user proceeds, then empties it", async () => {
    const refused = await asAdmin(`${folders}/delete`, { _id: highPriorityFolder });
    assert.equal(refused.status, 409);
    assert.equal(refused.json.code, "HAS_REFERENCES");
    assert.deepEqual(refused.json.data.breakdown.buckets.find((b: { sourceKey: string }) => b.sourceKey === "Enquiry").total, 1);
    const deleted = await asAdmin(`${folders}/delete`, { _id: highPriorityFolder, allowCascade: true });
    assert.equal(deleted.json.message, "Folder deleted.");
    assert.equal(store().get("EnquiryFolder", highPriorityFolder), undefined);
    assert.equal(store().get("Enquiry", filedEnquiry)!.idOfEnquiryFolder, undefined);
    assert.equal((await asAdmin(`${folders}/delete`, { _id: quarterFolder })).status, 200);
  });
});

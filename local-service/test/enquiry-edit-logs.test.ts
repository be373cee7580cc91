import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { reviseEnquiry } from "../src/sales/enquiry-revisions.ts";
import { adminUser, twoLinePipesEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;
const path = "/api/v1/records/enquiry/get-logs";

/** Two edits of the seeded two-line enquiry: the second line's quantity, then the note. */
function editTwice(): void {
  const ctx = standIn.fx.service.context;
  const enquiry = ctx.store.get("Enquiry", twoLinePipesEnquiry)!;
  const lines = (enquiry.products as Record<string, unknown>[]).map((line, index) => (index === 1 ? { ...line, quantity: 99 } : line));
  const revised = reviseEnquiry(ctx, enquiry, { products: lines }, adminUser);
  reviseEnquiry(ctx, revised, { universalNote: "Call first" }, adminUser);
}

describe("enquiry edit logs", () => {
  it("lists an enquiry's logs newest first with the editor's name, and reads one with both snapshots named", async () => {
    editTwice();
    const list = await asAdmin(path, { type: "list", _id: twoLinePipesEnquiry });
    assert.equal(list.status, 200, JSON.stringify(list.json));
    const entries = list.json.data as { _id: string; version: number; updatedBy: { name: string } }[];
    const [latest, first] = entries;
    assert.ok(latest && first && entries.length === 2);
    assert.ok(latest.version > first.version);
    assert.ok(latest.updatedBy.name);

    const one = await asAdmin(path, { type: "id", _id: first._id });
    assert.equal(one.status, 200, JSON.stringify(one.json));
    const { oldSnapshot, newSnapshot } = one.json.data;
    assert.equal(oldSnapshot.products[1].idOfProductCode, newSnapshot.products[1].idOfProductCode);
    assert.equal(newSnapshot.products[1].quantity, 99);
    assert.notEqual(oldSnapshot.products[1].quantity, 99);
    assert.ok(newSnapshot.products[0].nameOfProductCode, "lines carry their code's name");
    assert.ok(newSnapshot.nameOfCustomer, "the snapshot carries the customer's name");
    assert.equal(newSnapshot.firmId, undefined);
  });

  for (const [name, body, status] of [
    ["an unknown type", { type: "all", _id: twoLinePipesEnquiry }, 400],
    ["a malformed id", { type: "id", _id: "nope" }, 400],
    ["an unknown log", { type: "id", _id: twoLinePipesEnquiry }, 404],
    ["an unknown enquiry", { type: "list", _id: "65a1c0de00000000000fffff" }, 404],
  ] as const) {
    it(`refuses ${name}`, async () => {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, status, JSON.stringify(reply.json));
    });
  }
});

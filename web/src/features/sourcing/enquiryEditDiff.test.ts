import { describe, expect, it } from "vitest";
import { diffEnquiryRevision, type EnquirySnapshot, type EnquirySnapshotProduct } from "./enquiryEditDiff";

const line = (code: string, extra: Partial<EnquirySnapshotProduct> = {}): EnquirySnapshotProduct => ({
  idOfProductCode: code,
  nameOfProductCode: `Code ${code}`,
  quantity: 1,
  pricePerUnit: 100,
  ...extra,
});

const enquiry = (extra: Partial<EnquirySnapshot> = {}): EnquirySnapshot => ({
  nameOfCustomer: "Acme",
  nameOfContactPerson: "Ravi",
  cpDetails: { email: "ravi@acme.test", phoneNumber: "1", post: "Buyer" },
  enquiryNo: "E-1",
  products: [],
  ...extra,
});

describe("enquiry revision comparison", () => {
  it.each([
    {
      name: "a replaced code is one removed and one added line",
      before: [line("A")],
      after: [line("B")],
      statuses: ["removed", "added"],
      count: 2,
    },
    {
      name: "a number against the same number as text counts as changed",
      before: [line("A", { quantity: 5 })],
      after: [line("A", { quantity: "5" })],
      statuses: ["changed"],
      count: 1,
    },
    {
      name: "two lines of one code match by occurrence, so only the edited second line changes",
      before: [line("A", { quantity: 1 }), line("A", { quantity: 2 })],
      after: [line("A", { quantity: 1 }), line("A", { quantity: 3 })],
      statuses: ["unchanged", "changed"],
      count: 1,
    },
    {
      name: "a second line of a code added after the first is added, the first unchanged",
      before: [line("A")],
      after: [line("A"), line("A", { quantity: 9 })],
      statuses: ["unchanged", "added"],
      count: 1,
    },
    {
      name: "old lines keep old order and lines only new follow",
      before: [line("A"), line("B")],
      after: [line("C"), line("B", { makeNames: ["X"] }), line("A")],
      statuses: ["unchanged", "changed", "added"],
      count: 2,
    },
  ])("$name", ({ before, after, statuses, count }) => {
    const diff = diffEnquiryRevision(enquiry({ products: before }), enquiry({ products: after }));
    expect(diff.products.map((row) => row.status)).toEqual(statuses);
    expect(diff.changeCount).toBe(count);
  });

  it("records every differing compared field of a changed line", () => {
    const diff = diffEnquiryRevision(
      enquiry({ products: [line("A", { hsnCode: "1", description: "<p>a</p>" })] }),
      enquiry({ products: [line("A", { hsnCode: "2", description: "<p>b</p>", pricePerUnit: 100 })] }),
    );
    expect(diff.products[0]?.changedFields).toEqual(["description", "hsnCode"]);
  });

  it("a contact's e-mail change alone adds no rows and no count", () => {
    const diff = diffEnquiryRevision(enquiry(), enquiry({ cpDetails: { email: "new@acme.test", phoneNumber: "1", post: "Buyer" } }));
    expect(diff.details.map((row) => row.label)).not.toContain("Email");
    expect(diff.changeCount).toBe(0);
  });

  it("a new contact person brings the contact rows, counted where they differ", () => {
    const diff = diffEnquiryRevision(
      enquiry(),
      enquiry({ nameOfContactPerson: "Meera", cpDetails: { email: "meera@acme.test", phoneNumber: "1", post: "Buyer" } }),
    );
    expect(diff.details.slice(-3).map((row) => [row.label, row.changed])).toEqual([
      ["Email", true],
      ["Phone", false],
      ["Role / Post", false],
    ]);
    expect(diff.changeCount).toBe(2);
  });
});

import { describe, expect, it } from "vitest";
import { diffPurchaseOrderRevision, type PurchaseOrderSnapshot, type PurchaseOrderSnapshotLine } from "./purchaseOrderLogDiff";

const line = (code: string, extra: Partial<PurchaseOrderSnapshotLine> = {}): PurchaseOrderSnapshotLine => ({
  idOfProductCode: code,
  nameOfProductCode: `Code ${code}`,
  quantity: 5,
  unit: "u1",
  nameOfUnit: "Pieces",
  shortformOfUnit: "pcs",
  pricePerUnit: 100,
  makeDetails: [{ name: "Tata" }],
  ...extra,
});

const order = (extra: Partial<PurchaseOrderSnapshot> = {}): PurchaseOrderSnapshot => ({
  nameOfSupplier: "Deccan Steel",
  nameOfSupplierContactPerson: "Ravi",
  supplierCpDetails: { email: "ravi@deccan.test", phoneNumber: "1" },
  poNumber: "2026-0001",
  dateOfPo: 1_765_000_000_000,
  currentStatus: "draft",
  sentAt: null,
  universalNote: "",
  products: [line("A")],
  ...extra,
});

describe("purchase-order revision comparison", () => {
  it.each([
    { name: "nothing changed", after: {}, count: 0, changedRows: [] },
    { name: "the sent time alone", after: { sentAt: 1_765_100_000_000 }, count: 1, changedRows: ["Sent At"] },
    {
      name: "sending: status and sent time",
      after: { currentStatus: "sent", sentAt: 1_765_100_000_000 },
      count: 2,
      changedRows: ["Status", "Sent At"],
    },
    {
      name: "the contact's e-mail without a new contact",
      after: { supplierCpDetails: { email: "new@deccan.test", phoneNumber: "1" } },
      count: 0,
      changedRows: [],
    },
    {
      name: "a new contact: one change, its e-mail and phone shown but not counted",
      after: { nameOfSupplierContactPerson: "Meera", supplierCpDetails: { email: "meera@deccan.test", phoneNumber: "2" } },
      count: 1,
      changedRows: ["Contact Person", "Email", "Phone"],
    },
    { name: "a line's quantity", after: { products: [line("A", { quantity: 6 })] }, count: 1, changedRows: [] },
    { name: "a line's make", after: { products: [line("A", { makeDetails: [{ name: "Jindal" }] })] }, count: 1, changedRows: [] },
  ])("$name counts $count", ({ after, count, changedRows }) => {
    const diff = diffPurchaseOrderRevision(order(), order(after));
    expect(diff.changeCount).toBe(count);
    expect(diff.details.filter((row) => row.changed).map((row) => row.label)).toEqual(changedRows);
  });

  it("shows the details in their order and each line with its unit's short form and make names", () => {
    const diff = diffPurchaseOrderRevision(order(), order({ products: [line("A", { quantity: 6 }), line("B", { shortformOfUnit: null })] }));
    expect(diff.details.map((row) => row.label)).toEqual([
      "Supplier",
      "Contact Person",
      "PO Number",
      "Date of PO",
      "Status",
      "Sent At",
      "Universal Note",
    ]);
    expect(diff.details.find((row) => row.label === "Status")?.after).toBe("Draft");
    expect(diff.products.map((row) => [row.status, row.new?.unit, row.new?.makeNames, row.changedFields])).toEqual([
      ["changed", "pcs", ["Tata"], ["quantity"]],
      ["added", "Pieces", ["Tata"], []],
    ]);
  });

  it("reads a first revision without a before snapshot as all new", () => {
    const diff = diffPurchaseOrderRevision(undefined, order());
    expect(diff.products.map((row) => row.status)).toEqual(["added"]);
  });
});

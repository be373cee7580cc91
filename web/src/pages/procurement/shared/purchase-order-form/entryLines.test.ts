import { copiedEntryLine, matchedEntryLines, quotedEntryLines, storedEntryLine, type QuotedVendorLine } from "./entryLines";

const stored = {
  _id: "l1",
  productHead: "H1",
  idOfProductCode: "C1",
  make: ["M1", { _id: "M2", name: "Tata" }],
  unit: "U1",
  quantity: 3,
  pricePerUnit: 10,
  discountInPercentage: 5,
  taxRateInPercentage: 18,
  description: "<p>x</p>",
  sourceEnquiryId: "E1",
  sourceEnquiryProductOid: "EL1",
  sourceOrderId: "",
};

describe("stored and copied lines", () => {
  it("a stored line reads its head from any of the three names, its makes as identifiers, a missing HSN as 0, and keeps its identifier and links", () => {
    expect(storedEntryLine(stored)).toEqual({
      _id: "l1",
      productCategory: "H1",
      idOfProductCode: "C1",
      make: ["M1", "M2"],
      unit: "U1",
      quantity: 3,
      pricePerUnit: 10,
      hsnCode: 0,
      discountInPercentage: 5,
      taxRateInPercentage: 18,
      description: "<p>x</p>",
      sourceEnquiryId: "E1",
      sourceEnquiryProductOid: "EL1",
      sourceOrderId: null,
      sourceOrderProductOid: null,
    });
    expect(storedEntryLine({ ...stored, productHead: null, head: "H3", idOfProductHead: "H2" }).productCategory).toBe("H2");
    expect(storedEntryLine({ ...stored, productHead: null, head: "H3" }).productCategory).toBe("H3");
  });

  it("a copied line is a new line: make records become identifiers, and neither the line's identifier nor its links come along", () => {
    const line = copiedEntryLine({ ...stored, idOfProductHead: "H1", hsnCode: "7306" });
    expect(line.make).toEqual(["M1", "M2"]);
    expect(line.hsnCode).toBe(7306);
    expect(line).not.toHaveProperty("_id");
    expect(line).not.toHaveProperty("sourceEnquiryId");
  });
});

describe("quoted lines", () => {
  const vendorLine = (patch: Partial<QuotedVendorLine>): QuotedVendorLine => ({
    productCodeId: "C1",
    productHeadId: "H1",
    unitId: "U1",
    makes: [{ _id: "M1" }, { _id: "M2" }],
    quantity: 4,
    hsnCode: "7306",
    description: "d",
    sourceEnquiryId: "E1",
    sourceEnquiryProductOid: "EL1",
    quoted: { rate: 120, discountPercent: 2, taxRatePercent: 12, makeOffered: null, isNoBid: false },
    ...patch,
  });

  it("drops no-bid and unquoted lines and takes the quoted rate, discount and tax", () => {
    const lines = quotedEntryLines([vendorLine({}), vendorLine({ quoted: { isNoBid: true, rate: 0 } }), vendorLine({ quoted: null })]);
    expect(lines).toEqual([
      {
        productCategory: "H1",
        idOfProductCode: "C1",
        make: ["M1"],
        unit: "U1",
        quantity: 4,
        pricePerUnit: 120,
        hsnCode: 7306,
        discountInPercentage: 2,
        taxRateInPercentage: 12,
        description: "d",
        sourceEnquiryId: "E1",
        sourceEnquiryProductOid: "EL1",
      },
    ]);
  });

  it.each([
    ["the offered make", { makes: [{ _id: "M1" }], quoted: { rate: 1, makeOffered: "M9" } }, ["M9"]],
    ["else the first requested one", { makes: [{ _id: "M1" }, { _id: "M2" }], quoted: { rate: 1 } }, ["M1"]],
    ["else none", { makes: [], quoted: { rate: 1 } }, []],
  ])("takes %s", (_, patch, make) => {
    expect(quotedEntryLines([vendorLine(patch)])[0]?.make).toEqual(make);
  });
});

describe("matched source lines", () => {
  it("start at price 0 and discount 0 with each code's default tax, asked once per code; a code without a finite rate stays at 0", async () => {
    const asked: string[] = [];
    const rates: Record<string, number | undefined> = { C1: 18, C2: Number.NaN };
    const product = (code: string, oid: string) => ({
      productHeadId: "H1",
      productCodeId: code,
      makeId: "M1",
      unitId: "U1",
      quantity: 2,
      hsnCode: "7306",
      description: "d",
      sourceEnquiryId: "E1",
      sourceEnquiryProductOid: oid,
    });
    const lines = await matchedEntryLines([product("C1", "a"), product("C2", "b"), product("C1", "c")], async (code) => {
      asked.push(code);
      return rates[code];
    });
    expect(asked).toEqual(["C1", "C2"]);
    expect(lines.map((line) => [line.pricePerUnit, line.discountInPercentage, line.taxRateInPercentage])).toEqual([
      [0, 0, 18],
      [0, 0, 0],
      [0, 0, 18],
    ]);
    expect(lines[0]).toMatchObject({ make: ["M1"], hsnCode: 7306, sourceEnquiryId: "E1", sourceEnquiryProductOid: "a", sourceOrderId: null });
  });
});

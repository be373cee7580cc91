import { addLineBody, cartLineProblem, emptyCartLine, isQuantityText, withDefaultDescription } from "./cartLineRules";

describe("cart line rules", () => {
  it("checks head, then code, then quantity", () => {
    const line = { ...emptyCartLine(), quantity: 0 };
    expect(cartLineProblem(line)).toBe("Pick a product head");
    expect(cartLineProblem({ ...line, productHeadId: "h" })).toBe("Pick a product code");
    expect(cartLineProblem({ ...line, productHeadId: "h", productCodeId: "c" })).toBe("Quantity must be > 0");
    expect(cartLineProblem({ ...line, productHeadId: "h", productCodeId: "c", quantity: null })).toBe("Quantity must be > 0");
    expect(cartLineProblem({ ...line, productHeadId: "h", productCodeId: "c", quantity: 0.0001 })).toBeNull();
    expect(cartLineProblem({ ...line, productHeadId: "h", productCodeId: "c", quantity: 1e308 })).toBe("Quantity: Must be at most 1000000000");
  });

  it.each([
    ["", "<p>Std</p>"],
    ["<p><br></p>", "<p>Std</p>"],
    ["<p></p><br/>", "<p>Std</p>"],
    ["<p>Mine</p>", "<p>Std</p><p>Mine</p>"],
    ["<pre>x</pre>", "<p>Std</p><pre>x</pre>"],
  ])("a default description with %j written gives %j", (written, expected) => {
    expect(withDefaultDescription("<p>Std</p>", written)).toBe(expected);
  });

  it("takes quantities of at most four decimals", () => {
    expect(["", "25", "2.5", "0.1234"].every(isQuantityText)).toBe(true);
    expect(["0.12345", "-1", "1e3"].some(isQuantityText)).toBe(false);
  });

  it("leaves out a null HSN and the origin of a free line", () => {
    const body = addLineBody(
      { productHeadId: "h", productCodeId: "c", quantity: 2, makes: ["m"], hsnCode: null },
      "",
      {},
      {
        "s:p": { supplierId: "s", supplierName: "S", contactPersonId: "p", contactPersonName: "P" },
      },
    );
    expect(body).toEqual({
      idOfProductCode: "c",
      productHeadId: "h",
      makes: ["m"],
      quantity: 2,
      description: "",
      suppliers: [{ supplierId: "s", supplierContactPersonId: "p" }],
    });
  });
});

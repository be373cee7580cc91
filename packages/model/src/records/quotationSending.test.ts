import { describe, expect, it } from "vitest";
import {
  adjustColumnsToLines,
  columnsFromDraft,
  columnsFromUserDefaults,
  defaultQuotationColumns,
  grandTotalAllowed,
  hasDiscountedLine,
} from "./quotationColumns";
import { automaticQuotationSubject, fillPlaceholders } from "./quotationText";
import { isQuotationMailAddress, quotationApproveAndSendRequest } from "./quotationSendRequests";

const heads = (...names: string[]) => names.map((nameOfProductHead) => ({ nameOfProductHead }));

describe("the automatic quotation subject", () => {
  it.each([
    [heads("Cable", "cable", "Gland"), "Proposal for supply of Cable and Gland"],
    [heads("A", "B", "C"), "Proposal for supply of A, B and C"],
    [heads("Pumps"), "Proposal for supply of Pumps"],
    [heads("", "  "), ""],
    [
      [{ nameOfProductHead: "MS Pipes", externalDisplayHeadOfProductHead: "Mild Steel Pipes" }, { nameOfProductHead: "Mild steel pipes" }],
      "Proposal for supply of Mild Steel Pipes",
    ],
  ])("%j gives %j", (lines, subject) => {
    expect(automaticQuotationSubject(lines)).toBe(subject);
  });
});

describe("mail subject placeholders", () => {
  it("fills known names, empties blank ones and keeps unknown names as written", () => {
    expect(fillPlaceholders("{customerName}/{offerNo}/{x}", { customerName: "Acme", offerNo: "" })).toBe("Acme//{x}");
    expect(fillPlaceholders("{offer-no} {toString}", {})).toBe("{offer-no} {toString}");
  });
});

describe("quotation columns", () => {
  it("reads a draft over the defaults, taking a missing amount from tax", () => {
    expect(columnsFromDraft({ tax: true, srNo: false })).toMatchObject({ srNo: false, tax: true, amount: true, discount: true });
    expect(columnsFromDraft({ qty: false })).toMatchObject({ qty: false, amount: false, tax: false });
    expect(columnsFromDraft({ amount: true, tax: false })).toMatchObject({ amount: true });
  });

  it("reads a user's defaults: on unless false, tax and grand total only when stored", () => {
    expect(columnsFromUserDefaults({})).toEqual({ ...defaultQuotationColumns, amount: false });
    expect(columnsFromUserDefaults({ srNo: false, tax: true, showGrandTotal: true })).toMatchObject({
      srNo: false,
      tax: true,
      amount: true,
      showGrandTotal: true,
    });
    expect(columnsFromUserDefaults({ showGrandTotal: "yes" }).showGrandTotal).toBe(false);
  });

  it("drops the discount columns without a discounted line and the amount without tax", () => {
    const lines = [{ discountInPercentage: 0 }, { discountInPercentage: "" }];
    expect(hasDiscountedLine(lines)).toBe(false);
    expect(adjustColumnsToLines(defaultQuotationColumns, false)).toMatchObject({ discount: false, rate: false, amount: false, unitPrice: true });
    expect(hasDiscountedLine([...lines, { discountInPercentage: 5 }])).toBe(true);
    expect(adjustColumnsToLines(defaultQuotationColumns, true)).toMatchObject({ discount: true, rate: true });
  });

  it("switches the grand total row off while neither total nor amount shows a discounted price", () => {
    const columns = { ...defaultQuotationColumns, total: false, amount: false, discount: true, showGrandTotal: true };
    expect(grandTotalAllowed(columns)).toBe(false);
    expect(columnsFromDraft(columns).showGrandTotal).toBe(false);
    expect(grandTotalAllowed({ ...columns, discount: false })).toBe(true);
  });
});

describe("quotation mail addresses", () => {
  it.each([
    ["a@b.co", true],
    ["first.last@mail.example.in", true],
    ["a@.bc", false],
    ["a@bc.", false],
    ["a@bc", false],
    ["@b.co", false],
    ["a@b@c.co", false],
    ["a b@c.co", false],
  ])("%s is %s", (address, valid) => expect(isQuotationMailAddress(address)).toBe(valid));

  it("refuses a 31st CC and a subject with a line break", () => {
    const base = { enquiryId: "65a1c0de0000000000000e01", emailAccountId: "65a1c0de0000000000000e01" };
    const cc = Array.from({ length: 31 }, (_, i) => `c${i}@x.example`);
    expect(quotationApproveAndSendRequest.safeParse({ ...base, overrideCc: cc.slice(0, 30) }).success).toBe(true);
    expect(quotationApproveAndSendRequest.safeParse({ ...base, overrideCc: cc }).success).toBe(false);
    expect(quotationApproveAndSendRequest.safeParse({ ...base, overrideEmailSubject: "Offer\r\nBcc: x@y.example" }).success).toBe(false);
  });
});

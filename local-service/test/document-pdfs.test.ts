import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { defaultPurchaseOrderColumns } from "@vornhal/model/records/purchaseOrderColumns";
import { defaultQuotationColumns } from "@vornhal/model/records/quotationColumns";
import { renderPurchaseOrderPdf } from "../src/documents/purchase-order-pdf.ts";
import { renderRfqPdf } from "../src/documents/rfq-pdf.ts";
import { pricedRow } from "../src/documents/priced-rows.ts";
import { renderQuotationPdf } from "../src/documents/quotation-pdf.ts";
import { pdfText } from "./support/pdf-text.ts";

const sentences = Array.from({ length: 120 }, (_, index) => `Sentence ${index + 1} of the long description ends here.`);
/** A line description as the editors store it: a greeting, a sum in rupees and a text longer than a page. */
const description = `<p>नमस्ते — advance ₹1,18,000.00 with the order.</p><p>${sentences.join(" ")}</p>`;
const terms = "Freight ₹1,18,000.00 extra. धन्यवाद";
const date = new Date(Date.UTC(2026, 2, 5));
const letterhead = { firmName: "Shree Ganesh Traders", firmAddress: "12 MG Road, Pune" };
const line = { product: "MSP-25NB-HEAVY", description, quantity: 1, pricePerUnit: 100_000, taxRateInPercentage: 18, unit: "m" };

const documents: Array<[string, () => Uint8Array]> = [
  [
    "quotation",
    () =>
      renderQuotationPdf({
        ...letterhead,
        customerName: "राम इंजीनियरिंग",
        customerAddress: "Nashik",
        contactPerson: "",
        enquiryNo: "ENQ-1",
        numberText: "Q-1",
        date,
        subject: "Proposal",
        columns: { ...defaultQuotationColumns, tax: true },
        rows: [pricedRow(line, 0, { ...defaultQuotationColumns, tax: true }, { product: line.product, unit: line.unit })],
        grandTotal: 118_000,
        terms,
      }),
  ],
  [
    "RFQ",
    () =>
      renderRfqPdf({
        ...letterhead,
        rfqNo: "RFQ-1-A",
        date,
        closingDate: null,
        supplierName: "राम स्टील",
        contactPersonName: "",
        lines: [{ product: line.product, description, quantity: 1, unit: "m", makes: "Tata Steel" }],
      }),
  ],
  [
    "purchase order",
    () =>
      renderPurchaseOrderPdf({
        ...letterhead,
        poNumber: "2026-0001",
        date,
        supplierName: "राम स्टील",
        contactPersonName: "",
        lines: [line],
        columns: defaultPurchaseOrderColumns,
        terms,
      }),
  ],
];

/** The document's text with every run of blanks and line ends made one blank. */
const flatText = async (bytes: Uint8Array) => (await pdfText(bytes)).replace(/\s+/g, " ");

/**
 * The sentences whose words do not follow one another in the text. Other cells of the row
 * (quantity, make) may come between two lines where the row goes on on the next page.
 */
function sentencesNotInOrder(text: string): string[] {
  const words = text.split(" ");
  let at = 0;
  return sentences.filter((sentence) =>
    sentence.split(" ").some((word) => {
      const found = words.indexOf(word, at);
      if (found < 0) return true;
      at = found + 1;
      return false;
    }),
  );
}

describe("document PDFs", () => {
  for (const [name, render] of documents) {
    it(`prints the rupee sign, Devanagari and a description longer than a page whole in a ${name}`, async () => {
      const text = await flatText(render());
      for (const expected of ["₹1,18,000.00", "नमस्ते", "राम", "MSP-25NB-HEAVY"])
        assert.ok(text.includes(expected), `${expected} in: ${text.slice(0, 400)}`);
      assert.deepEqual(sentencesNotInOrder(text), []);
    });
  }

  it("keeps the rest of a text after a character the font lacks", async () => {
    const text = await flatText(
      renderRfqPdf({
        ...letterhead,
        rfqNo: "R",
        date,
        closingDate: null,
        supplierName: "S",
        contactPersonName: "",
        lines: [{ product: "P", description: "12 m², ±0.5 mm, ½ in 👍 then the end", quantity: 1, unit: "m", makes: "" }],
      }),
    );
    assert.match(text.replace(/ /g, ""), /12m²,±0\.5mm,½in\?thentheend/);
  });
});

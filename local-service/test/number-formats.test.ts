import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { issueNextBase, readCounter, type DocumentCounterName } from "../src/store/document-counters.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

const QUOTATION = "/api/v1/records/quotation-number-config";
const RFQ = "/api/v1/procurement/rfq-number-config";
const PO = "/api/v1/records/po-number-config";
const MISC = "/api/v1/firms/misc-settings";
const quotationFormat = { prefix: "FY-YY-YY", numberPadding: 4, suffix: "R0X", joiner: "/", textSuffix: "" };
const poFormat = { prefixMode: "static", prefix: "YYYY", prefixText: "ACME", numberPadding: 3, suffix: "none", joiner: "-" };
const demoFirmId = () => standIn.fx.service.seed.entries.find((entry) => entry.kind === "Firm")!.record._id as string;

describe("number configurations", () => {
  it("answers the default formats, and counters that stand at the seed's last numbered documents", async () => {
    assert.deepEqual((await asSales(`${QUOTATION}/get`)).json.data, {
      format: { prefix: "YYYY", numberPadding: 5, suffix: "RXX", joiner: "-", textSuffix: "" },
      counter: 10234,
    });
    assert.deepEqual((await asSales(`${RFQ}/get`)).json.data, { format: { prefix: "YYYY", numberPadding: 5, joiner: "-" }, counter: 8 });
    const po = (await asSales(`${PO}/get`)).json.data;
    assert.equal(po.autoMode, true);
    assert.equal(po.format.numberPadding, 4);
  });

  it("saves a format with its text suffix cleaned, and resets the counter", async () => {
    const saved = await asAdmin(`${QUOTATION}/update-format`, { format: { ...quotationFormat, textSuffix: " G S T 2026 extra more" } });
    assert.equal(saved.json.message, "Quotation number format saved");
    const reset = await asAdmin(`${QUOTATION}/reset-counter`, { value: 41 });
    assert.equal(reset.json.message, "Counter set to 41");
    assert.deepEqual((await asAdmin(`${QUOTATION}/get`)).json.data, { format: { ...quotationFormat, textSuffix: "GST2026extra" }, counter: 41 });
  });

  it("refuses a field outside its list or range and keeps what was stored", async () => {
    const cases: Array<[string, string, unknown, RegExp]> = [
      ["unknown pattern", `${QUOTATION}/update-format`, { format: { ...quotationFormat, prefix: "YYMM" } }, /prefix/],
      ["padding 0", `${QUOTATION}/update-format`, { format: { ...quotationFormat, numberPadding: 0 } }, /between 1 and 10/],
      ["padding 11", `${RFQ}/update-format`, { format: { prefix: "YYYY", numberPadding: 11, joiner: "-" } }, /between 1 and 10/],
      ["unknown joiner", `${RFQ}/update-format`, { format: { prefix: "YYYY", numberPadding: 5, joiner: "_" } }, /joiner/],
      ["unknown revision", `${PO}/update-format`, { format: { ...poFormat, suffix: "R9" } }, /revision/],
      ["static prefix of 31", `${PO}/update-format`, { format: { ...poFormat, prefixText: "x".repeat(31) } }, /at most 30/],
      ["mode not a flag", `${PO}/update-format`, { format: poFormat, autoMode: "yes" }, /true or false/],
      ["no format", `${QUOTATION}/update-format`, {}, /./],
      ["negative counter", `${QUOTATION}/reset-counter`, { value: -1 }, /between 0 and 999999999/],
      ["counter too large", `${RFQ}/reset-counter`, { value: 1_000_000_000 }, /between 0 and 999999999/],
      ["fractional counter", `${PO}/reset-counter`, { value: 2.5 }, /whole number/],
      ["counter as text", `${PO}/reset-counter`, { value: "7" }, /./],
      ["sample format padding", `${MISC}/update`, { sampleNumberFormat: { ...quotationFormat, numberPadding: 12 } }, /between 1 and 10/],
      ["challan mode", `${MISC}/update`, { challanNumberMode: "sometimes" }, /auto or manual/],
    ];
    for (const [label, path, body, message] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 400, label);
      assert.match(reply.json.message, message, label);
    }
    assert.equal((await asAdmin(`${QUOTATION}/get`)).json.data.format.prefix, "YYYY");
    assert.equal((await asAdmin(`${PO}/get`)).json.data.counter, 0);
  });

  it("lets only administrators or the personalisation right change formats and counters", async () => {
    const writes: Array<[string, unknown]> = [
      [`${QUOTATION}/update-format`, { format: quotationFormat }],
      [`${QUOTATION}/reset-counter`, { value: 5 }],
      [`${RFQ}/update-format`, { format: { prefix: "YY", numberPadding: 3, joiner: "" } }],
      [`${PO}/reset-counter`, { value: 5 }],
      [`${MISC}/update`, { sampleNumberMode: "manual" }],
      ["/api/v1/records/delivery-note-number/reset-counter", { value: 5 }],
    ];
    for (const [path, body] of writes) {
      const reply = await asSales(path, body);
      assert.equal(reply.status, 403, path);
    }
    assert.equal((await asSales(`${QUOTATION}/get`)).json.data.counter, 10234);
    // Employees do not even read the miscellaneous settings.
    assert.equal((await asSales(`${MISC}/get`)).status, 403);
    assert.equal((await asAdmin(`${MISC}/get`)).json.data.sampleNumberMode, "auto");
  });
});

describe("the seed's counters", () => {
  // Where each counter's base is kept on the documents it numbers.
  const basesOf: Array<[DocumentCounterName, string, (record: any) => unknown]> = [
    ["quotation", "Enquiry", (record) => record.quotationNo?.base],
    ["quotation", "Order", (record) => record.quotationNo?.base],
    ["rfq", "SourcingEvent", (record) => record.rfqNo?.base],
    ["purchaseOrder", "PurchaseOrder", (record) => record.poNumberData?.base],
  ];

  it("start past every seeded document they numbered", () => {
    const store = standIn.fx.service.context.store;
    const highest = new Map<DocumentCounterName, number>();
    for (const [counter, kind, baseOf] of basesOf) {
      for (const { record } of standIn.fx.service.seed.entries.filter((entry) => entry.kind === kind)) {
        const base = baseOf(record);
        if (typeof base === "number") highest.set(counter, Math.max(highest.get(counter) ?? 0, base));
      }
    }
    assert.ok(highest.has("quotation") && highest.has("rfq"), "the seed numbers quotations and RFQs");
    for (const [counter, base] of highest)
      assert.ok(readCounter(store, demoFirmId(), counter) >= base, `${counter} counter below its seeded base ${base}`);
  });
});

describe("peeking and issuing numbers", () => {
  it("peeks at the next PO number without reserving it; issuing consumes consecutive bases", async () => {
    await asAdmin(`${PO}/update-format`, { format: poFormat });
    await asAdmin(`${PO}/reset-counter`, { value: 6 });
    const peek = async () => (await asSales(`${PO}/peek-next`)).json.data;
    assert.deepEqual(await peek(), { autoMode: true, previewed: "ACME-007" });
    assert.deepEqual(await peek(), { autoMode: true, previewed: "ACME-007" });

    const store = standIn.fx.service.context.store;
    const issued = [issueNextBase(store, demoFirmId(), "purchaseOrder"), issueNextBase(store, demoFirmId(), "purchaseOrder")];
    assert.deepEqual(issued, [7, 8]);
    assert.equal((await peek()).previewed, "ACME-009");
    // Counters are kept apart: issuing POs moves no other counter.
    assert.equal(readCounter(store, demoFirmId(), "quotation"), 10234);
  });

  it("gives no previewed number in manual PO numbering", async () => {
    await asAdmin(`${PO}/update-format`, { format: poFormat, autoMode: false });
    assert.deepEqual((await asAdmin(`${PO}/peek-next`)).json.data, { autoMode: false, previewed: "" });
    assert.equal((await asAdmin(`${PO}/get`)).json.data.autoMode, false);
    // A later format save without the mode keeps it.
    await asAdmin(`${PO}/update-format`, { format: poFormat });
    assert.equal((await asAdmin(`${PO}/get`)).json.data.autoMode, false);
  });

  it("starts the next issue after a reset", async () => {
    const store = standIn.fx.service.context.store;
    issueNextBase(store, demoFirmId(), "quotation");
    issueNextBase(store, demoFirmId(), "quotation");
    await asAdmin(`${QUOTATION}/reset-counter`, { value: 41 });
    assert.equal(issueNextBase(store, demoFirmId(), "quotation"), 42);
  });
});

describe("miscellaneous settings", () => {
  it("updates the sample-delivery numbering and keeps every other key", async () => {
    await asAdmin(`${MISC}/update`, { purchasePriceMarkupPercent: 12.345, challanNumberMode: "manual" });
    const saved = await asAdmin(`${MISC}/update`, {
      sampleNumberMode: "manual",
      sampleNumberFormat: { prefix: "YY", numberPadding: 3, suffix: "RXX", joiner: "/", textSuffix: "S D" },
    });
    assert.equal(saved.status, 200);
    const settings = (await asAdmin(`${MISC}/get`)).json.data;
    assert.equal(settings.purchasePriceMarkupPercent, 12.35);
    assert.equal(settings.challanNumberMode, "manual");
    assert.equal(settings.deliveryReceiptAttachmentRequired, true);
    assert.equal(settings.sampleNumberMode, "manual");
    // A revision is never stored for sample deliveries.
    assert.deepEqual(settings.sampleNumberFormat, { prefix: "YY", numberPadding: 3, suffix: "none", joiner: "/", textSuffix: "SD" });
  });

  it("reads and resets the sample-delivery and delivery-note counters apart", async () => {
    await asAdmin("/api/v1/records/sample-delivery-number/reset-counter", { value: 9 });
    assert.equal((await asSales("/api/v1/records/sample-delivery-number/counter")).json.data.counter, 9);
    assert.equal((await asSales("/api/v1/records/delivery-note-number/counter")).json.data.counter, 0);
  });
});

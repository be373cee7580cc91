// @vitest-environment jsdom
import { ratePredictionRequest } from "@vornhal/model/requests";
import { act, renderHook } from "@testing-library/react";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { copyBody, draftBody, editBody, SAVED_LINE_KEYS, valuesForSending } from "./enquiryPayloads";
import { newEnquiryLine, newEnquiryValues, type EnquiryFormValues } from "./enquiryFormValues";
import { enquiryFormMessages, enquiryFormSchema } from "./enquiryValidation";
import { loadedEnquiry } from "./loadedEnquiry";
import { poReferenceParagraph } from "./poReference";
import { recordOf } from "./useLoadedRecord";
import { useRatePrediction } from "./useRatePrediction";
import type { PredictionInputs } from "./ratePrediction";

vi.mock("@/features/editors", () => ({
  convertLineDescriptions: async (lines: Array<{ description: string }>) =>
    lines.map((line) => ({ ...line, description: `<p>${line.description}</p>` })),
}));

const CUSTOMER = "65a1c0de00000000000000c1";
const PERSON = "65a1c0de00000000000000c2";
const HEAD = "65a1c0de00000000000000a1";
const CODE = "65a1c0de00000000000000b1";
const UNIT = "65a1c0de00000000000000d1";

const fullLine = (patch = {}) => ({ ...newEnquiryLine(), productCategory: HEAD, idOfProductCode: CODE, unit: UNIT, quantity: 2, ...patch });
const fullEnquiry = (patch: Partial<EnquiryFormValues> = {}): EnquiryFormValues => ({
  ...newEnquiryValues(0),
  idOfCustomer: CUSTOMER,
  idOfContactPerson: PERSON,
  modeOfEnquiry: "Mail",
  products: [fullLine(), fullLine()],
  ...patch,
});

describe("validation", () => {
  it("lists the eight messages of an empty enquiry with the date cleared, in order", () => {
    const messages = enquiryFormMessages({ ...newEnquiryValues(), dateOfEnquiry: undefined });
    expect(messages).toEqual([
      "Customer is required.",
      "Contact Person is required.",
      "Date of Enquiry is required.",
      "Mode of Enquiry is required.",
      "Product 1: Category is required.",
      "Product 1: Code is required.",
      "Product 1: Unit is required.",
      "Product 1: Quantity must be > 0.",
    ]);
    expect(enquiryFormSchema.safeParse({ ...newEnquiryValues(), dateOfEnquiry: undefined }).error?.issues.map((issue) => issue.message)).toEqual(
      messages,
    );
  });

  it.each([
    ["quantity 0 on line 2", { products: [fullLine(), fullLine({ quantity: 0 })] }, ["Product 2: Quantity must be > 0."]],
    ["text of blanks counts as missing", { idOfCustomer: "  ", modeOfEnquiry: " " }, ["Customer is required.", "Mode of Enquiry is required."]],
    ["a complete enquiry", {}, []],
    [
      "a negative unit price, as the service refuses it",
      { products: [fullLine({ pricePerUnit: -1 })] },
      ["Product 1: Unit price cannot be negative."],
    ],
    [
      "figures past the model's bounds",
      { dateOfEnquiry: 1e20, products: [fullLine({ quantity: 1e308, pricePerUnit: 1e13, taxRateInPercentage: -50, discountInPercentage: 150 })] },
      [
        "Date of Enquiry: Must be a date from 1 Jan 1900 to 31 Dec 9999.",
        "Product 1: Quantity: Must be at most 1000000000.",
        "Product 1: Unit price: Must be at most 1000000000000.",
        "Product 1: Discount: Must be between 0 and 100.",
        "Product 1: Tax: Tax rate must be one of 0, 5, 12, 18 or 28.",
      ],
    ],
  ])("%s", (_, patch, expected) => {
    expect(enquiryFormMessages(fullEnquiry(patch as Partial<EnquiryFormValues>))).toEqual(expected);
  });
});

describe("loading and payloads", () => {
  const stored = {
    _id: "e1",
    idOfCustomer: CUSTOMER,
    idOfContactPerson: PERSON,
    currentStatus: "submitted",
    dateOfEnquiry: 1_700_000_000_000,
    createdBy: "u1",
    attachments: ["f1", { _id: "f2", name: "po.pdf" }],
    products: [{ _id: "l1", idOfProductHead: HEAD, idOfProductCode: CODE, unit: UNIT, quantity: "3", pricePerUnit: "x", make: ["m1"] }],
  };

  it("edit keeps date, status and attachments, and saves lines with exactly the nine keys and version 1", async () => {
    const loaded = loadedEnquiry(stored, "edit");
    expect(loaded.values).toMatchObject({
      modeOfEnquiry: "Other",
      currentStatus: "submitted",
      attachments: ["f1", "f2"],
      dateOfEnquiry: 1_700_000_000_000,
    });
    expect(loaded.values.products[0]).toMatchObject({ quantity: 3, pricePerUnit: 0, hsnCode: 0, description: "" });
    expect(loaded.storedIds).toEqual(["l1"]);
    const body = editBody("e1", await valuesForSending(loaded.values, ["state-1"]), loaded);
    expect(body.newEnquiryData).toMatchObject({ currentVersion: 1, createdBy: "u1", currentStatus: "submitted" });
    expect(body.newEnquiryData).not.toHaveProperty("idOfEnquiryFolder");
    const [line] = body.newEnquiryData.products;
    expect(Object.keys(line ?? {}).sort()).toEqual([...SAVED_LINE_KEYS].sort());
    expect(line?.description).toBe("<p>state-1</p>");
  });

  // The service answers a read by id with the record itself; a list's first item is read too.
  it.each([
    ["the record itself", stored, stored],
    ["a list of it", [stored], stored],
    ["an empty list", [], undefined],
    ["nothing", null, undefined],
  ])("a read by id answering %s gives its record", (_shape, data, record) => {
    expect(recordOf(data)).toBe(record);
  });

  it("copy of an order is pending, dated now, without attachments, and keeps the contact person", () => {
    const loaded = loadedEnquiry({ ...stored, modeOfEnquiry: "Mail" }, "copy", 42);
    expect(loaded.values).toMatchObject({ dateOfEnquiry: 42, attachments: [], currentStatus: "pending", idOfContactPerson: PERSON });
    expect(copyBody(loaded.values)).not.toHaveProperty("createdBy");
  });

  it("a draft without lines gets one new line and an empty mode; its save leaves empty ids out", () => {
    const loaded = loadedEnquiry({ _id: "d1" }, "draft");
    expect(loaded.values.products).toEqual([newEnquiryLine()]);
    expect(loaded.values.modeOfEnquiry).toBe("");
    const body = draftBody("d1", loaded.values);
    expect(body).not.toHaveProperty("idOfCustomer");
    expect(body.products[0]).not.toHaveProperty("idOfProductCode");
  });
});

describe("purchase-order reference", () => {
  it.each([
    [{ poNumber: "PO-77", poDate: new Date(2026, 2, 5).getTime() }, "Your ref PO PO-77 dated 05 Mar 2026 attached"],
    [{ poDate: new Date(2026, 2, 5).getTime() }, "Your ref PO — dated 05 Mar 2026 attached"],
  ])("%o", (reference, paragraph) => expect(poReferenceParagraph(reference)).toBe(paragraph));
});

describe("rate prediction", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const inputs = (quantity: number): PredictionInputs => ({
    productCodeId: CODE,
    customerId: CUSTOMER,
    contactPersonId: "",
    makes: [],
    quantity,
    description: "",
  });

  function renderPrediction(rate: number, basis = "lastOrder") {
    const requests = serveByPath({
      [ratePredictionRequest.path]: {
        status: 200,
        data: { success: true, data: { rate, basis, reference: { orderId: "o1", poNumber: "PO-77", poDocumentIds: [] } } },
      },
    });
    let price = 0;
    const applyRate = vi.fn((value: number) => (price = value));
    const onContractRate = vi.fn();
    const hook = renderHook(
      (props: { quantity: number; price: number }) =>
        useRatePrediction({ inputs: inputs(props.quantity), price: props.price, currentPrice: () => price, applyRate, onContractRate }),
      { initialProps: { quantity: 1, price: 0 } },
    );
    const rerender = (quantity: number, typed: number) => {
      price = typed;
      hook.rerender({ quantity, price: typed });
    };
    return { requests, applyRate, onContractRate, rerender };
  }

  const settle = async (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

  it("sends one request 400 ms after the last of three quick changes and rounds the rate", async () => {
    const { requests, applyRate, rerender } = renderPrediction(123.456);
    rerender(2, 0);
    rerender(3, 0);
    await settle(399);
    expect(requests).toHaveLength(0);
    await settle(1);
    expect(requests.map((request) => request.body)).toEqual([{ productCodeId: CODE, customerId: CUSTOMER, quantity: 3 }]);
    expect(applyRate).toHaveBeenCalledWith(123.46);
  });

  it("never replaces a typed price; back at 0 a new key predicts again, the same key does not", async () => {
    const { requests, applyRate, rerender } = renderPrediction(50);
    rerender(1, 80);
    await settle(500);
    expect(requests).toHaveLength(0);
    rerender(4, 0);
    await settle(400);
    expect(requests).toHaveLength(1);
    rerender(4, 0);
    rerender(4, 0);
    await settle(400);
    expect(requests).toHaveLength(1);
    expect(applyRate).toHaveBeenCalledTimes(1);
  });

  it("offers the previous purchase order only for a contract rate", async () => {
    const contract = renderPrediction(10, "contract");
    await settle(400);
    expect(contract.onContractRate).toHaveBeenCalledWith(expect.objectContaining({ basis: "contract" }));
  });
});

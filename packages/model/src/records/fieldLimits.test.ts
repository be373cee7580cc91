import { z } from "zod";
import { dateValue, figureBounds, moneyAmount, quantityValue, textLimits, time } from "../common";
import { firmAddress } from "../firm";
import { quotationQueueSchema } from "../mail/mailQueues";
import { sessionFirmSchema } from "../socket";
import { leaveTypeSchema } from "../staff/attendance";
import { expenseVoucherSchema } from "../staff/expenses";
import { travelStopSchema } from "../staff/travel";
import { enquiryDraftSchema, quotationDraftSchema } from "./enquiryRecords";
import { enquiryProductLine } from "./lines";
import { godownSchema } from "./locations";
import { sourcingEventSchema } from "./sourcingEvent";
import { supplierQuotationDraftSchema } from "./vendorInvitation";

const ID = "64b7f0c2a1d3e4f5a6b7c8d9";
const DAY = "2025-04-01T12:00:00.000Z";

const enquiryDraft = { createdBy: ID, updatedBy: ID };
const line = {
  idOfProductCode: ID,
  quantity: 1,
  pricePerUnit: 10,
  unit: ID,
  discountInPercentage: 0,
  taxRateInPercentage: 18,
  description: "",
  make: [],
};
const event = { sourceEnquiries: [ID], lineItems: [{ idOfProductCode: ID, unit: ID, quantity: 2 }], createdBy: ID };
const queueEntry = {
  enquiryId: ID,
  emailAccountId: ID,
  subject: "",
  body: "",
  queuedBy: ID,
  approvedBy: ID,
  queuedAt: 1,
  approvedAt: 2,
  status: "QUEUED",
};
const address = { house: "1", street: "Main", city: "Pune", state: "MH", country: "IN", pincode: "411001" };
const portalDraft = { vendorInvitationId: ID, eventId: ID, supplierId: ID, contactPersonId: ID, draftData: {} };

/** A copy of `value` with `text` at the dotted `path`. */
function withText(value: object, path: string, text: string): unknown {
  const [key, ...rest] = path.split(".") as [string, ...string[]];
  const record = value as Record<string, unknown>;
  return { ...record, [key]: rest.length === 0 ? text : withText(record[key] as object, rest.join("."), text) };
}

function issues(schema: z.ZodType, value: unknown): string[] {
  const result = schema.safeParse(value);
  return result.success ? [] : result.error.issues.map((issue) => `${issue.path.join(".")}: ${issue.message}`);
}

describe("text limits", () => {
  it.each<[string, z.ZodType, object, string, number]>([
    ["an enquiry draft's universal note", enquiryDraftSchema, enquiryDraft, "universalNote", textLimits.long],
    ["an enquiry draft's number", enquiryDraftSchema, enquiryDraft, "enquiryNo", textLimits.short],
    ["a product line's description", enquiryProductLine, line, "description", textLimits.long],
    ["a quotation draft's subject", quotationDraftSchema, { enquiryId: ID }, "subject", textLimits.name],
    ["a quotation draft's terms", quotationDraftSchema, { enquiryId: ID }, "terms", textLimits.long],
    ["a godown's name", godownSchema, { name: "Store" }, "name", textLimits.name],
    ["a sourcing event's notes", sourcingEventSchema, event, "notes", textLimits.long],
    ["a portal draft's notes", supplierQuotationDraftSchema, portalDraft, "draftData.notes", 2000],
    ["a leave type's code", leaveTypeSchema, { name: "Casual", code: "CL", createdBy: ID }, "code", 10],
    [
      "a voucher's invoice number",
      expenseVoucherSchema,
      { userId: ID, date: DAY, categoryId: ID, title: "Taxi", amount: 5 },
      "invoiceNumber",
      textLimits.short,
    ],
    ["a travel stop's remark", travelStopSchema, { locationName: "Office" }, "remark", textLimits.long],
    ["a queued mail's subject", quotationQueueSchema, queueEntry, "subject", textLimits.name],
    ["a queued mail's body", quotationQueueSchema, queueEntry, "body", textLimits.long],
    ["the firm's postal code", firmAddress, address, "pincode", textLimits.short],
  ])("%s refuses one character over its limit", (_label, schema, valid, path, max) => {
    expect(issues(schema, withText(valid, path, "x".repeat(max)))).toEqual([]);
    expect(issues(schema, withText(valid, path, "x".repeat(max + 1)))).toEqual([`${path}: Must be at most ${max} characters`]);
  });

  it("reads the firm the service sends without limits", () => {
    const long = "x".repeat(textLimits.long + 1);
    expect(issues(sessionFirmSchema, { name: long, address: { ...address, street: long } })).toEqual([]);
  });
});

describe("figure bounds", () => {
  const { earliestTime, latestTime, maxQuantity, maxAmount } = figureBounds;
  it.each<[string, z.ZodType, unknown, boolean]>([
    ["the first moment of 1900", time, earliestTime, true],
    ["a moment before 1900", time, earliestTime - 1, false],
    ["the last moment of 9999", time, latestTime, true],
    ["a moment after 9999", time, latestTime + 1, false],
    ["the end of JavaScript dates", time, -8.64e15, false],
    ["a date text of 9999", dateValue, "9999-12-31T00:00:00.000Z", true],
    ["a date text of year 10000", dateValue, "+010000-01-01T00:00:00.000Z", false],
    ["the largest quantity", quantityValue, maxQuantity, true],
    ["a quantity over it", quantityValue, maxQuantity + 1, false],
    ["the largest amount, negative", moneyAmount, -maxAmount, true],
    ["an amount of 1e308", moneyAmount, 1e308, false],
  ])("%s", (_label, schema, value, accepted) => {
    expect(schema.safeParse(value).success).toBe(accepted);
  });
});

import { z } from "zod";
import { rackSchema, roomSchema } from "./locations";
import { additionalChargeLine } from "./lines";
import { supplierContactPersonSchema, supplierSchema } from "./masterRecords";
import { enquirySchema } from "./enquiryRecords";
import { sourcingEventSchema, sourcingEventStatuses } from "./sourcingEvent";
import { supplierQuotationDraftSchema, vendorInvitationSchema } from "./vendorInvitation";
import { recordTypeNames, USER_SUBORDINATES_SOURCE } from "./recordTypes";

const ID = "64b7f0c2a1d3e4f5a6b7c8d9";

function messages(schema: z.ZodType, value: unknown): string[] {
  const result = schema.safeParse(value);
  return result.success ? [] : result.error.issues.map((issue) => `${issue.path.join(".")}: ${issue.message}`);
}

describe("master record messages", () => {
  const supplier = { name: "Acme", makes: [], productCategory: [], gstNumber: "27AAAAA0000A1Z5" };

  it("trims before requiring a supplier's name and GST number", () => {
    expect(messages(supplierSchema, { ...supplier, name: "   " })).toEqual(["name: Supplier name is required"]);
    expect(messages(supplierSchema, { ...supplier, gstNumber: " " })).toEqual(["gstNumber: GST number is required"]);
    expect(supplierSchema.parse({ ...supplier, name: "  Acme  " }).name).toBe("Acme");
  });

  it("checks a supplier contact person's name, mail and defaults", () => {
    const person = { name: "Ravi", email: "ravi@acme.in", supplier: ID };
    expect(messages(supplierContactPersonSchema, { ...person, name: "" })).toEqual(["name: Name is required"]);
    expect(messages(supplierContactPersonSchema, { ...person, email: "ravi" })).toEqual(["email: Invalid email address"]);
    expect(messages(supplierContactPersonSchema, { ...person, supplier: "abcdefghijkl" })).toEqual(["supplier: Invalid ObjectId"]);
    expect(supplierContactPersonSchema.parse(person)).toEqual({
      ...person,
      salutation: "",
      phoneNumber: "",
      secondaryEmail: "",
      secondaryPhoneNumber: "",
      post: "",
    });
  });

  it("requires the parent of rooms and racks", () => {
    expect(messages(roomSchema, { name: "Store A", parentGodown: "" })).toEqual(["parentGodown: Parent godown is required"]);
    expect(messages(rackSchema, { name: " ", parentRoom: "" })).toEqual(["name: Rack name is required", "parentRoom: Parent room is required"]);
  });
});

describe("additionalChargeLine", () => {
  const line = { charge: ID, title: "Freight", amount: 500 };

  it.each([
    ["a 200-character title", { title: "t".repeat(200) }, true],
    ["a 201-character title", { title: "t".repeat(201) }, false],
    ["a blank title", { title: "   " }, false],
    ["a 300-character remark", { remark: "r".repeat(300) }, true],
    ["a 301-character remark", { remark: "r".repeat(301) }, false],
    ["a tax rate of 101", { taxRateInPercentage: 101 }, false],
    ["an infinite amount", { amount: Number.POSITIVE_INFINITY }, false],
  ])("%s", (_label, change, ok) => {
    expect(additionalChargeLine.safeParse({ ...line, ...change }).success).toBe(ok);
  });

  it("stores a missing remark as empty text, with default tax and sign", () => {
    expect(additionalChargeLine.parse(line)).toEqual({ ...line, remark: "", taxRateInPercentage: 0, allowNegative: false });
  });
});

describe("sales and purchase records", () => {
  it("fills an enquiry's defaults and refuses an unknown mode", () => {
    const enquiry = {
      idOfCustomer: ID,
      idOfContactPerson: ID,
      products: [],
      createdBy: ID,
      modeOfEnquiry: "Mail",
      dateOfEnquiry: 1_700_000_000_000,
      currentStatus: "pending",
      currentVersion: 0,
    };
    expect(enquirySchema.parse(enquiry)).toMatchObject({
      enquiryNo: "",
      additionalCharges: [],
      attachments: [],
      isQueued: false,
    });
    expect(enquirySchema.safeParse({ ...enquiry, modeOfEnquiry: "Fax" }).success).toBe(false);
  });

  it("needs at least one source enquiry and line in a sourcing event, starting as draft", () => {
    const event = {
      sourceEnquiries: [ID],
      lineItems: [{ idOfProductCode: ID, unit: ID, quantity: 2 }],
      createdBy: ID,
    };
    expect(sourcingEventSchema.parse(event)).toMatchObject({ currentStatus: "draft", currentVersion: 0, notes: "" });
    expect(sourcingEventSchema.safeParse({ ...event, sourceEnquiries: [] }).success).toBe(false);
    expect(sourcingEventSchema.safeParse({ ...event, lineItems: [{ ...event.lineItems[0], quantity: 0 }] }).success).toBe(false);
    expect(sourcingEventStatuses).toEqual(["draft", "released", "quoted", "awarded", "closed"]);
  });

  it("caps a vendor invitation's cc list at 50 and a draft currency at 3 letters", () => {
    const invitation = {
      eventId: ID,
      firmId: ID,
      supplierId: ID,
      supplierContactPersonId: ID,
      lineItemIds: [ID],
      createdBy: ID,
    };
    const cc = (n: number) => Array.from({ length: n }, (_, i) => `cc${i}@acme.in`);
    expect(vendorInvitationSchema.safeParse({ ...invitation, overrideCc: cc(50) }).success).toBe(true);
    expect(vendorInvitationSchema.safeParse({ ...invitation, overrideCc: cc(51) }).success).toBe(false);
    expect(vendorInvitationSchema.parse(invitation).status).toBe("invited");

    const draft = { vendorInvitationId: ID, eventId: ID, supplierId: ID, contactPersonId: ID };
    expect(supplierQuotationDraftSchema.safeParse({ ...draft, draftData: { currency: "INRS" } }).success).toBe(false);
    const parsed = supplierQuotationDraftSchema.parse({ ...draft, draftData: { lines: [{ lineItemId: ID }] } });
    expect(parsed.draftData).toMatchObject({ currency: "INR", lines: [{ rate: 0, isNoBid: false }] });
  });
});

describe("record type names", () => {
  it("lists 54 distinct names besides the subordinates source key", () => {
    expect(recordTypeNames).toHaveLength(54);
    expect(new Set(recordTypeNames).size).toBe(54);
    expect(recordTypeNames).not.toContain(USER_SUBORDINATES_SOURCE);
    expect(USER_SUBORDINATES_SOURCE).toBe("User-subordinates");
  });
});

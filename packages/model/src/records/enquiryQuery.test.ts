import { describe, expect, it } from "vitest";
import { decodeEnquiryQuery, encodeEnquiryQuery, enquiryBankAddress, enquiryFiltersOf } from "./enquiryQuery";

describe("enquiry query codec", () => {
  it("encodes an ASCII filter as plain base64 of its compact JSON", () => {
    expect(encodeEnquiryQuery({ status: "lost" })).toBe("eyJzdGF0dXMiOiJsb3N0In0=");
    expect(encodeEnquiryQuery({ status: "lost", enquiryNoRegex: "", folderIds: [], userId: undefined })).toBe("eyJzdGF0dXMiOiJsb3N0In0=");
    expect(enquiryBankAddress({ status: "lost" })).toBe("/enquiry?q=eyJzdGF0dXMiOiJsb3N0In0=");
    expect(enquiryBankAddress({ folderIds: [] })).toBe("/enquiry");
  });

  it("carries text outside ASCII through UTF-8 and reads it back", () => {
    const query = { enquiryNoRegex: "ENQ-₹ 2026 éé", minAmount: 10 };
    expect(decodeEnquiryQuery(encodeEnquiryQuery(query))).toEqual(query);
  });

  it("reads a '+' of the base64 back whether the address kept it, escaped it or made it a blank", () => {
    const query = { enquiryNoRegex: "~~>" };
    const encoded = encodeEnquiryQuery(query);
    expect(encoded).toContain("+");
    const q = new URLSearchParams(enquiryBankAddress(query).split("?")[1]).get("q");
    expect(decodeEnquiryQuery(q)).toEqual(query);
    expect(decodeEnquiryQuery(encoded.replace(/\+/g, " "))).toEqual(query);
  });

  it.each([
    ["not base64", "%%%"],
    ["not JSON", btoa("{status")],
    ["a sort the schema refuses", btoa(JSON.stringify({ status: "lost", sort: "up" }))],
    ["a date bound that is not a time", btoa(JSON.stringify({ startEnquiryDate: "yesterday" }))],
    ["JSON that is not an object", btoa("[1]")],
  ])("gives the empty filter for %s", (_, q) => {
    expect(decodeEnquiryQuery(q)).toEqual({});
  });

  it("sends the filter without the order, and nothing when only the order is set", () => {
    expect(enquiryFiltersOf({ status: "lost", sort: "desc", sortBy: "amount" })).toEqual({ status: "lost" });
    expect(enquiryFiltersOf({ sort: "desc", enquiryNoRegex: "" })).toBeUndefined();
  });
});

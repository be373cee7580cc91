import { describe, expect, it } from "vitest";
import {
  formatAmountTwoDecimals,
  formatCurrency,
  formatDate,
  formatUserName,
  formatDateLong,
  formatDateString,
  formatLedgerBalance,
  formatMonthKey,
  formatNumber,
  formatRupeesAccounting,
  formatRupeesTwoDecimals,
  toIsoDate,
} from "./index";

describe("number formatters", () => {
  it.each([
    [formatCurrency, 123456.5, "₹1,23,456.5"],
    [formatCurrency, 1234567.456, "₹12,34,567.46"],
    [formatCurrency, 0, "₹0"],
    [formatCurrency, undefined, "—"],
    [formatCurrency, "abc", "—"],
    [formatCurrency, Number.NaN, "—"],
    [formatNumber, 1234567, "12,34,567"],
    [formatNumber, null, "—"],
    [formatAmountTwoDecimals, 123456.5, "1,23,456.50"],
    [formatAmountTwoDecimals, "", "—"],
    [formatRupeesTwoDecimals, 1552, "₹1,552.00"],
    [formatRupeesTwoDecimals, 1234567.456, "₹12,34,567.46"],
    [formatRupeesTwoDecimals, -100, "₹-100.00"],
    [formatRupeesTwoDecimals, undefined, "—"],
    [formatRupeesAccounting, 161375, "₹1,61,375.00"],
    [formatRupeesAccounting, -62, "(₹62.00)"],
    [formatRupeesAccounting, -0.001, "₹0.00"],
    [formatRupeesAccounting, null, "—"],
  ] as const)("%o of %o gives %s", (format, input, expected) => {
    expect(format(input)).toBe(expected);
  });

  it.each([
    [-12.5, { text: "12.50", side: "Cr" }],
    [1500, { text: "1,500.00", side: "Dr" }],
    [0.004, { text: "0.00", side: "" }],
    [-0.004, { text: "0.00", side: "" }],
    ["x", { text: "—", side: "" }],
  ])("formatLedgerBalance(%o)", (input, expected) => {
    expect(formatLedgerBalance(input)).toEqual(expected);
  });
});

describe("date formatters", () => {
  it("formats local calendar days and gives — for what cannot be read", () => {
    expect(formatDate(new Date(2025, 2, 3))).toBe("03/03/25");
    expect(formatDate("not a date")).toBe("—");
    expect(formatDateString("2025-03-03T12:00:00")).toBe("03/03/25");
    expect(formatDateString("nonsense")).toBe("—");
    expect(formatDateLong(new Date(2025, 2, 5))).toBe("05 Mar 2025");
    expect(formatDateLong(undefined)).toBe("—");
    expect(formatMonthKey("2025-03")).toBe("March 2025");
    expect(formatMonthKey("2025-13")).toBe("—");
  });

  it("gives the local day for toIsoDate, also at local midnight", () => {
    expect(toIsoDate(new Date(2025, 2, 5, 0, 0, 0))).toBe("2025-03-05");
    expect(toIsoDate(new Date(2025, 11, 31, 23, 59, 59))).toBe("2025-12-31");
    expect(toIsoDate("garbage")).toBe("—");
  });
});

describe("formatUserName", () => {
  it.each([
    ["first and last name", { firstName: " Firm ", lastName: "Administrator", name: "Admin", username: "admin" }, {}, "Firm Administrator"],
    ["the full name without first and last", { name: "Sneha Kulkarni", username: "sales" }, {}, "Sneha Kulkarni"],
    ["the sign-in name last", { username: "admin" }, {}, "admin"],
    ["the fallback when the sign-in name may not be shown", { username: "admin" }, { fallback: "Unknown", username: false }, "Unknown"],
    ["a dash for no user", null, {}, "—"],
  ])("%s", (_case, user, options, expected) => {
    expect(formatUserName(user, options)).toBe(expected);
  });
});

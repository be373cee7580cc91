import { describe, expect, it } from "vitest";
import {
  formatAmountTwoDecimals,
  formatCurrency,
  formatDate,
  formatDateShortYear,
  formatDateTimeLong,
  formatDateTimeShortYear,
  formatDateTimeUnpadded,
  formatDayMonthTime,
  formatFileSize,
  formatNumberUpTo,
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
    [(value: unknown) => formatNumberUpTo(value, 3), 1234567.8912, "12,34,567.891"],
    [(value: unknown) => formatNumberUpTo(value, 0), 2.5, "3"],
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

  it.each([
    [formatDateTimeLong, "05 Mar 2025, 03:05 pm"],
    [formatDateTimeUnpadded, "5 Mar 2025, 3:05 pm"],
    [formatDateShortYear, "05 Mar 25"],
    [formatDateTimeShortYear, "05 Mar 25, 03:05 pm"],
    [formatDayMonthTime, "5 Mar, 03:05 pm"],
  ])("%o writes a local afternoon as %s and gives — for no time", (format, expected) => {
    expect(format(new Date(2025, 2, 5, 15, 5).getTime())).toBe(expected);
    expect(format("")).toBe("—");
    expect(format("not a date")).toBe("—");
  });

  it("gives the local day for toIsoDate, also at local midnight", () => {
    expect(toIsoDate(new Date(2025, 2, 5, 0, 0, 0))).toBe("2025-03-05");
    expect(toIsoDate(new Date(2025, 11, 31, 23, 59, 59))).toBe("2025-12-31");
    expect(toIsoDate("garbage")).toBe("—");
  });
});

describe("formatFileSize", () => {
  it.each([
    [812, "812 B"],
    [1536, "1.5 KB"],
    [20 * 1024 ** 2, "20.0 MB"],
    [2 * 1024 ** 3, "2.00 GB"],
    [Number.NaN, "—"],
  ])("writes %d bytes as %s", (bytes, expected) => {
    expect(formatFileSize(bytes)).toBe(expected);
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

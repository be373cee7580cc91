import type { PurchaseRow, QuoteRow, SoldLine } from "./analytics-sources.ts";
import { idsOf, numberOr, poOf, textOf, type Names } from "./analytics-sources.ts";
import { firmCalendarDayOf, firmDayStart, firmMonthKeyOf } from "../../util/firm-day.ts";

// The figures the pricing analytics show, computed from the rows of analytics-sources.ts.

export const byHighest =
  <T>(value: (row: T) => number) =>
  (a: T, b: T) =>
    value(b) - value(a);

/** The first row of each group, in the order given. */
export function firstPerKey<T>(rows: readonly T[], key: (row: T) => string): T[] {
  const seen = new Set<string>();
  return rows.filter((row) => {
    const k = key(row);
    if (seen.has(k)) return false;
    seen.add(k);
    return true;
  });
}

/** Purchases are already newest first. */
export function purchaseFigures(rows: readonly PurchaseRow[]) {
  const bySupplier = new Map<string, { supplierId: string; supplierName: string; minRate: number; lastInvoiceDate: number | null }>();
  for (const row of rows) {
    const known = bySupplier.get(row.supplierId);
    if (!known) {
      bySupplier.set(row.supplierId, {
        supplierId: row.supplierId,
        supplierName: row.supplierName,
        minRate: row.pricePerUnit,
        lastInvoiceDate: row.invoiceDate,
      });
    } else known.minRate = Math.min(known.minRate, row.pricePerUnit);
  }
  return {
    topRates: [...rows].sort(byHighest((row) => row.pricePerUnit)).slice(0, 5),
    latest: rows.slice(0, 5),
    cheapestSupplier: [...bySupplier.values()].sort((a, b) => a.minRate - b.minRate),
  };
}

/** Quotes are already newest first. */
export const quoteFigures = (rows: readonly QuoteRow[]) => ({
  latest: rows.slice(0, 5),
  topRates: [...rows].sort(byHighest((row) => row.rate)).slice(0, 5),
  perSupplier: firstPerKey(rows, (row) => row.supplierId),
});

/** The head-wide overview: one latest and one highest row per code. */
export function perCodeOverview<T extends { codeId: string }>(rows: readonly T[], value: (row: T) => number) {
  return {
    mode: "overview",
    latestByCode: firstPerKey(rows, (row) => row.codeId),
    topByCode: firstPerKey([...rows].sort(byHighest(value)), (row) => row.codeId),
  };
}

/** A sold or quoted line as the won and lost tables read it. */
export function soldRow({ record, line, source }: SoldLine, names: Names) {
  const po = poOf(record);
  return {
    _id: record._id,
    lineId: textOf(line._id),
    source,
    currentStatus: source === "order" ? "order" : textOf(record.currentStatus),
    customerId: textOf(record.idOfCustomer),
    customerName: names.customer(record.idOfCustomer),
    codeName: names.code(line.idOfProductCode),
    enquiryNo: textOf(record.enquiryNo),
    dateOfEnquiry: typeof record.dateOfEnquiry === "number" ? record.dateOfEnquiry : null,
    pricePerUnit: numberOr(line.pricePerUnit),
    quantity: numberOr(line.quantity),
    description: textOf(line.description),
    poNumber: textOf(po.poNumber),
    poDate: typeof po.poDate === "number" ? po.poDate : null,
    poDocumentIds: idsOf(po.poDocuments),
  };
}
export type SoldRow = ReturnType<typeof soldRow>;

/** Won over won plus lost, in whole per cent; 0 when nothing was decided. */
export const winRate = (won: number, lost: number) => ({ pct: won + lost === 0 ? 0 : Math.round((won / (won + lost)) * 100), won, lost });

/** The average sell rate per state of the buying customers. */
export function stateAverages(rows: readonly SoldRow[], stateOf: (customerId: string) => string) {
  const states = new Map<string, { total: number; count: number }>();
  for (const row of rows) {
    const state = stateOf(row.customerId) || "Unknown";
    const entry = states.get(state) ?? { total: 0, count: 0 };
    entry.total += row.pricePerUnit;
    entry.count += 1;
    states.set(state, entry);
  }
  return [...states.entries()]
    .map(([state, { total, count }]) => ({ state, avgRate: Math.round((total / count) * 100) / 100, sampleCount: count }))
    .sort((a, b) => b.sampleCount - a.sampleCount || a.state.localeCompare(b.state));
}

const monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** The twelve months of the firm's calendar up to `now`, oldest first, each with the instant it begins. */
export function lastTwelveMonths(now: number) {
  const today = firmCalendarDayOf(now);
  return Array.from({ length: 12 }, (_, i) => {
    const month = new Date(Date.UTC(today.year, today.month - 12 + i, 1));
    const year = month.getUTCFullYear();
    const monthIndex = month.getUTCMonth();
    const key = `${year}-${String(monthIndex + 1).padStart(2, "0")}`;
    return { key, label: `${monthNames[monthIndex]} ${year}`, start: firmDayStart({ year, month: monthIndex + 1, day: 1 }) };
  });
}

/** "YYYY-MM" of a time in the firm's calendar, the key of `lastTwelveMonths`; "" for none. */
export const monthKey = (time: number | null) => (time === null ? "" : firmMonthKeyOf(time));

export function monthlyWinRate(won: readonly SoldRow[], lost: readonly SoldRow[], now: number) {
  return lastTwelveMonths(now).map(({ key, label }) => {
    const w = won.filter((row) => monthKey(row.dateOfEnquiry) === key).length;
    const l = lost.filter((row) => monthKey(row.dateOfEnquiry) === key).length;
    return { key, label, won: w, lost: l, winRatePct: w + l === 0 ? null : Math.round((w / (w + l)) * 100) };
  });
}

export function topCustomers(rows: readonly SoldRow[]) {
  const customers = new Map<string, { customerId: string; customerName: string; totalQty: number; totalValue: number }>();
  for (const row of rows) {
    const entry = customers.get(row.customerId) ?? { customerId: row.customerId, customerName: row.customerName, totalQty: 0, totalValue: 0 };
    entry.totalQty += row.quantity;
    entry.totalValue += row.quantity * row.pricePerUnit;
    customers.set(row.customerId, entry);
  }
  return [...customers.values()].sort((a, b) => b.totalQty - a.totalQty).slice(0, 10);
}

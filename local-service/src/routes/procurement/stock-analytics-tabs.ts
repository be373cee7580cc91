import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { nameReader, textOf } from "../sales/analytics-sources.ts";
import { byHighest, lastTwelveMonths, monthKey } from "../sales/product-analytics-figures.ts";
import { codePosition, roundMoney, stockEventsOf, unitCostOf, type StockEvent } from "./stock-position.ts";
import { purchaseRowsOf, salesRowsOf } from "./stock-trade-rows.ts";

// The four replies of the product stock analytics, one per tab, for one product code.

const newestFirst = (a: { poDate: number | null }, b: { poDate: number | null }) => (b.poDate ?? 0) - (a.poDate ?? 0);

/** Quantity and value per month of the last twelve, oldest first. */
function monthlyTrend(rows: ReadonlyArray<{ poDate: number | null; qty: number; totalAmount: number }>, now: number) {
  return lastTwelveMonths(now).map(({ key, label }) => {
    const inMonth = rows.filter((row) => monthKey(row.poDate) === key);
    return {
      label,
      qty: inMonth.reduce((sum, row) => sum + row.qty, 0),
      value: roundMoney(inMonth.reduce((sum, row) => sum + row.totalAmount, 0)),
    };
  });
}

export function stockTab(ctx: ServiceContext, firmId: string, code: StoredRecord) {
  const head = ctx.store.get("ProductHead", textOf(code.head));
  const siblings = ctx.store.list("ProductCode", firmId, (sibling) => isLive(sibling) && sibling.head === code.head);
  return {
    headName: textOf(head?.name),
    focusedCode: codePosition(ctx, firmId, code),
    siblingCodes: siblings.map((sibling) => codePosition(ctx, firmId, sibling)),
  };
}

export function salesTab(ctx: ServiceContext, firmId: string, code: StoredRecord, now: number) {
  const rows = salesRowsOf(ctx, firmId, code._id, nameReader(ctx, firmId));
  return {
    trend: monthlyTrend(rows, now),
    highestAmount: [...rows].sort(byHighest((row) => row.totalAmount)).slice(0, 10),
    highestPrice: [...rows].sort(byHighest((row) => row.pricePerUnit)).slice(0, 10),
    recent: [...rows].sort(newestFirst).slice(0, 15),
  };
}

export function purchaseTab(ctx: ServiceContext, firmId: string, code: StoredRecord, now: number) {
  const rows = purchaseRowsOf(ctx, firmId, code._id, nameReader(ctx, firmId));
  return {
    trend: monthlyTrend(rows, now),
    highestPrice: [...rows].sort(byHighest((row) => row.pricePerUnit)).slice(0, 5),
    recent: [...rows].sort(newestFirst).slice(0, 5),
  };
}

/** A month's stock in and out: each document's changes net out first, so a move between racks counts neither way. */
function inAndOut(events: readonly StockEvent[]) {
  const bySource = new Map<string, number>();
  for (const event of events) bySource.set(event.source, (bySource.get(event.source) ?? 0) + event.quantity);
  let arrived = 0;
  let dispatched = 0;
  for (const net of bySource.values()) {
    if (net > 0) arrived += net;
    else dispatched -= net;
  }
  return { arrived, dispatched };
}

/** Stock before the twelve-month window, then each month's arrivals, dispatches and closing stock, valued at the average unit cost. */
export function movementTab(ctx: ServiceContext, firmId: string, code: StoredRecord, now: number) {
  const months = lastTwelveMonths(now);
  const windowStart = months[0]!.start;
  const events = stockEventsOf(ctx, firmId, code._id);
  const cost = unitCostOf(ctx, firmId, code._id).excl;
  const value = (quantity: number) => roundMoney(quantity * cost);
  const initialStock = events.filter((event) => event.time < windowStart).reduce((sum, event) => sum + event.quantity, 0);
  let balance = initialStock;
  const trend = months.map(({ key, label }) => {
    const { arrived, dispatched } = inAndOut(events.filter((event) => event.time >= windowStart && monthKey(event.time) === key));
    balance += arrived - dispatched;
    return {
      label,
      arrivedQty: arrived,
      arrivedValue: value(arrived),
      dispatchedQty: dispatched,
      dispatchedValue: value(dispatched),
      monthEndStock: balance,
      monthEndStockValue: value(balance),
    };
  });
  return { initialStock, initialStockValue: value(initialStock), trend };
}

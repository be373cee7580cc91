import { analyticsQuery, headAnalyticsQuery, productAnalyticsRequests, type ProductAnalyticsKind } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { assemblyCostKind } from "./assembly-cost-tree.ts";
import {
  codesOfHead,
  enquiryLines,
  nameReader,
  objectOf,
  orderLines,
  purchaseRows,
  quoteRows,
  textOf,
  numberOr,
  type CodeScope,
  type Names,
} from "./analytics-sources.ts";
import {
  byHighest,
  monthlyWinRate,
  perCodeOverview,
  purchaseFigures,
  quoteFigures,
  soldRow,
  stateAverages,
  topCustomers,
  winRate,
} from "./product-analytics-figures.ts";
import { isLive } from "../deleted-records.ts";
import { stockOfCode } from "../../inventory/stock-ledger.ts";
import { readMiscSettings } from "../settings/misc-settings.ts";

/** Those who price enquiry lines may read the product's history. */
const pricers = { kind: "session", permissions: ["enquiry.add", "enquiry.edit"] } as const;

const lostStatuses = new Set(["lost", "regret"]);
const twelveMonths = 365 * 24 * 3600 * 1000;

interface Scoped {
  readonly firmId: string;
  readonly customerId: string;
  readonly codeId: string | undefined;
  readonly scope: CodeScope;
  readonly names: Names;
}

/**
 * The request's customer, head and code, each the firm's own, and the codes it covers:
 * the one code, or every code of the head when none is named.
 */
function scoped(ctx: ServiceContext, firmId: string, body: unknown): Scoped {
  const request = parseBody(analyticsQuery, body);
  requireOwnRecord(ctx, "Customer", firmId, request.customerId, "Customer");
  const head = requireOwnRecord(ctx, "ProductHead", firmId, request.productHeadId, "Product head");
  let codeIds = codesOfHead(ctx, firmId, head._id);
  if (request.productCodeId) {
    const code = requireOwnRecord(ctx, "ProductCode", firmId, request.productCodeId, "Product code");
    if (code.head !== head._id) throw new ApiError(400, "CODE_NOT_IN_HEAD", "The product code does not belong to this product head.");
    codeIds = [code._id];
  }
  return {
    firmId,
    customerId: request.customerId,
    codeId: request.productCodeId,
    scope: { codeIds: new Set(codeIds) },
    names: nameReader(ctx, firmId),
  };
}

function headScoped(ctx: ServiceContext, firmId: string, body: unknown) {
  const request = parseBody(headAnalyticsQuery, body);
  const head = requireOwnRecord(ctx, "ProductHead", firmId, request.productHeadId, "Product head");
  const headCodes = codesOfHead(ctx, firmId, head._id);
  const [codeId] = request.productCodeIds;
  if (codeId !== undefined && !headCodes.includes(codeId))
    throw new ApiError(400, "CODE_NOT_IN_HEAD", "The product code does not belong to this product head.");
  return { codeIds: codeId === undefined ? headCodes : [codeId], overview: codeId === undefined, names: nameReader(ctx, firmId) };
}

function currentStock(ctx: ServiceContext, firmId: string, scope: CodeScope): number {
  return [...scope.codeIds].reduce((sum, codeId) => sum + stockOfCode(ctx, firmId, { productCodeId: codeId }), 0);
}

const hasAssemblyCost = (ctx: ServiceContext, firmId: string, codeId: string | undefined) =>
  codeId !== undefined && ctx.store.list(assemblyCostKind, firmId, (record) => isLive(record) && record.productCodeRef === codeId).length > 0;

/** Sold and lost rows of the request's scope, split by this customer and the others. */
function salesHistory(ctx: ServiceContext, s: Scoped) {
  const orders = orderLines(ctx, s.firmId, s.scope).map((line) => soldRow(line, s.names));
  const enquiries = enquiryLines(ctx, s.firmId, s.scope).map((line) => soldRow(line, s.names));
  const lost = enquiries.filter((row) => row.currentStatus === "lost");
  const regret = enquiries.filter((row) => row.currentStatus === "regret");
  const mine = <T extends { customerId: string }>(rows: T[]) => rows.filter((row) => row.customerId === s.customerId);
  const others = <T extends { customerId: string }>(rows: T[]) => rows.filter((row) => row.customerId !== s.customerId);
  return { orders, enquiries, lost, regret, mine, others };
}

/** A head-wide reply: one latest and one highest row per code, or the figures of the one code asked for. */
function headCodesReply<T extends { codeId: string }>(
  h: ReturnType<typeof headScoped>,
  rows: T[],
  value: (row: T) => number,
  figures: (rows: T[]) => object,
) {
  if (h.overview) return perCodeOverview(rows, value);
  return {
    mode: "details",
    details: h.codeIds.map((codeId) => ({ codeId, codeName: h.names.code(codeId), ...figures(rows.filter((row) => row.codeId === codeId)) })),
  };
}

/**
 * The firm's purchases as its staff may see them: every rate raised by the owner's purchase-price
 * markup, so the firm's real cost never leaves the service through the analytics.
 */
function markedPurchases(ctx: ServiceContext, firmId: string, scope: CodeScope, names: Names) {
  const markup = numberOr(readMiscSettings(ctx.store, firmId).purchasePriceMarkupPercent);
  const raise = (rate: number) => Math.round(rate * (1 + markup / 100) * 100) / 100;
  return purchaseRows(ctx, firmId, scope, names).map((row) => ({ ...row, pricePerUnit: raise(row.pricePerUnit) }));
}

const stateOfCustomer = (names: Names) => (customerId: string) => textOf(objectOf(names.record("Customer", customerId)?.address).state);

/** The pricing analytics of an enquiry line, one request per panel. */
export function productAnalyticsRoutes(ctx: ServiceContext): Route[] {
  const route = (name: ProductAnalyticsKind, handle: (firmId: string, body: unknown) => unknown) =>
    signedInRoute({ request: productAnalyticsRequests[name], access: pricers, handle: ({ body, session }) => ok(handle(session.firmId, body)) });

  return [
    route("cost", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      return {
        currentStock: currentStock(ctx, firmId, s.scope),
        hasAssemblyCost: hasAssemblyCost(ctx, firmId, s.codeId),
        ...purchaseFigures(markedPurchases(ctx, firmId, s.scope, s.names)),
      };
    }),
    route("head-codes-purchase", (firmId, body) => {
      const h = headScoped(ctx, firmId, body);
      return headCodesReply(h, markedPurchases(ctx, firmId, { codeIds: new Set(h.codeIds) }, h.names), (row) => row.pricePerUnit, purchaseFigures);
    }),
    route("price-received", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      return quoteFigures(quoteRows(ctx, firmId, s.scope, s.names));
    }),
    route("head-codes-quotation", (firmId, body) => {
      const h = headScoped(ctx, firmId, body);
      return headCodesReply(h, quoteRows(ctx, firmId, { codeIds: new Set(h.codeIds) }, h.names), (row) => row.rate, quoteFigures);
    }),
    route("won-customer", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      const history = salesHistory(ctx, s);
      const orders = history.mine(history.orders);
      const lost = history.mine([...history.lost, ...history.regret]);
      return {
        winRate: winRate(orders.length, lost.length),
        ordersFromCustomer: orders.slice(0, 30),
        allQuotationsToCustomer: [...orders, ...history.mine(history.enquiries)]
          .sort((a, b) => numberOr(b.dateOfEnquiry) - numberOr(a.dateOfEnquiry))
          .slice(0, 30),
      };
    }),
    route("won-others", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      const history = salesHistory(ctx, s);
      const orders = history.others(history.orders);
      return {
        allOrders: orders.slice(0, 30),
        topRates: [...orders].sort(byHighest((row) => row.pricePerUnit)).slice(0, 10),
        stateAvg: stateAverages(orders, stateOfCustomer(s.names)),
      };
    }),
    route("lost-customer", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      const history = salesHistory(ctx, s);
      return { lostToCustomer: history.mine(history.lost), regretToCustomer: history.mine(history.regret) };
    }),
    route("lost-others", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      const history = salesHistory(ctx, s);
      const lost = history.others(history.lost);
      return {
        lostToOthers: lost,
        highestLost: [...lost].sort(byHighest((row) => row.pricePerUnit)).slice(0, 10),
        regretToOthers: history.others(history.regret),
      };
    }),
    route("trends", (firmId, body) => {
      const s = scoped(ctx, firmId, body);
      const history = salesHistory(ctx, s);
      const now = Date.now();
      const recentOrders = history.orders.filter((row) => row.dateOfEnquiry !== null && now - row.dateOfEnquiry <= twelveMonths);
      return {
        monthly: monthlyWinRate(
          history.orders,
          history.enquiries.filter((row) => lostStatuses.has(row.currentStatus)),
          now,
        ),
        topCustomers: topCustomers(recentOrders),
      };
    }),
  ];
}

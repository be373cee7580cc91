import type { SoldRow } from "@vornhal/model/requests";
import type { AnalyticsReply } from "./analyticsRequests";

/** Rows of the analytics replies, as the tables read them. */
export type { CheapestSupplier, CostFigures, CostReply, PurchaseRow, QuoteFigures, QuoteRow, SoldRow } from "@vornhal/model/requests";

/** Every code of a head at a glance, or one code in depth, of its purchases or its supplier quotes. */
export type HeadCodesReply = AnalyticsReply<"head-codes-purchase"> | AnalyticsReply<"head-codes-quotation">;

export const soldRowKey = (row: SoldRow) => `${row._id}:${row.lineId}`;

import type { AcknowledgmentRecord, SalesOrderLine, SalesOrderView } from "@vornhal/model/requests";

export type { AcknowledgmentRecord, SalesOrderLine };

/** One sales order as `orders/view-one` reads it. */
export type SalesOrder = SalesOrderView;

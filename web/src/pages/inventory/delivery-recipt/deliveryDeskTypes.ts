import type { deliveryEntryListRequest, DeliveryEntryRow, OrderListRow, RequestReply } from "@vornhal/model/requests";

/** An order with goods still to deliver. */
export type PendingOrderRow = OrderListRow;

/** An order line as the pending deliveries read it. */
export type PendingLine = PendingOrderRow["products"][number];

/** A delivery or return entry as the approvals and the history list it. */
export type { DeliveryEntryRow };

export type EntryLine = DeliveryEntryRow["products"][number];

/** The listed entries of one page and how many pages there are. */
export type EntryPage = RequestReply<typeof deliveryEntryListRequest>;

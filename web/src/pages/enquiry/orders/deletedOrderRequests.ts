import { formatUserName } from "@/shared/format";
import {
  deliveryEntryListRequest,
  orderPermanentDeleteRequest,
  orderRestoreRequest,
  orderViewDeletedOneRequest,
  orderViewDeletedRequest,
  type DeletedOrder,
  type DeliveryEntryRow,
} from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type { DeletedOrder, DeliveryEntryRow };

export const DELETED_PAGE_SIZE = 20;

const joinName = (...parts: Array<string | null | undefined>) => parts.filter((part) => part?.trim()).join(" ");

export const contactName = (order: DeletedOrder) =>
  joinName(order.idOfContactPerson?.salutation, order.idOfContactPerson?.firstName, order.idOfContactPerson?.lastName);

/** First and last name of who deleted it, else the user name. */
export const deletedByName = (order: DeletedOrder) => formatUserName(order.deletedBy);

export const fetchDeletedOrders = (page: number) => sendRequest(orderViewDeletedRequest, { page, limit: DELETED_PAGE_SIZE });

export const fetchDeletedOrder = (orderId: string) => sendRequest(orderViewDeletedOneRequest, { orderId });

export const restoreOrder = (orderId: string) => sendRequest(orderRestoreRequest, { orderId });

export const purgeOrder = (orderId: string) => sendRequest(orderPermanentDeleteRequest, { orderId });

export const fetchOrderDeliveries = (orderId: string) => sendRequest(deliveryEntryListRequest, { orderId, isReturn: false, page: 1, limit: 100 });

import { formatUserName } from "@/shared/format";
import { apiClient, callService } from "@/core/service";

export type DeletedOrder = {
  _id: string;
  idOfCustomer?: { customerName?: string; gstNumber?: string } | null;
  idOfContactPerson?: { salutation?: string; firstName?: string; lastName?: string; email?: string; phoneNumber?: string } | null;
  po?: { poNumber?: string; poDate?: number | string | null } | null;
  isDelivered?: boolean;
  enquiryNo?: string;
  createdAt?: string | null;
  deletedAt?: string | null;
  deletedBy?: { firstName?: string; lastName?: string; username?: string } | null;
};

export type DeliveryEntryRow = {
  _id: string;
  status?: string;
  products?: { productCodeName?: string }[];
  deliveredBy?: { name?: string } | null;
  createdAt?: string | null;
};

export const DELETED_PAGE_SIZE = 20;

const joinName = (...parts: Array<string | undefined>) => parts.filter((part) => part?.trim()).join(" ");

export const contactName = (order: DeletedOrder) =>
  joinName(order.idOfContactPerson?.salutation, order.idOfContactPerson?.firstName, order.idOfContactPerson?.lastName);

/** First and last name of who deleted it, else the user name. */
export const deletedByName = (order: DeletedOrder) => formatUserName(order.deletedBy);

export const fetchDeletedOrders = (page: number) =>
  callService<{ docs?: DeletedOrder[]; total?: number; pages?: number }>(apiClient.post("/api/v1/orders/view-deleted", { page, limit: DELETED_PAGE_SIZE }));

export const fetchDeletedOrder = (orderId: string) => callService<DeletedOrder | null>(apiClient.post("/api/v1/orders/view-deleted-one", { orderId }));

export const restoreOrder = (orderId: string) => callService(apiClient.post("/api/v1/orders/restore", { orderId }));

export const purgeOrder = (orderId: string) => callService(apiClient.post("/api/v1/orders/permanent-delete", { orderId }));

export const fetchOrderDeliveries = (orderId: string) =>
  callService<{ docs?: DeliveryEntryRow[]; total?: number }>(
    apiClient.post("/api/v1/inventory/delivery/view-approvals", { orderId, isReturn: false, page: 1, limit: 100 }),
  );

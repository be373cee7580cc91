import { apiClient, callService } from "@/core/service";

type Named = { name?: string } | null | undefined;

/** One line of a delivery or return entry as the history lists it. */
export type DeliveryLine = { productId?: string; productCodeName?: string; quantity?: number; fromGodown?: Named; fromRoom?: Named; fromRack?: Named };

export type DeliveryEntry = {
  _id: string;
  status?: string;
  isReturn?: boolean;
  products?: DeliveryLine[];
  deliveredBy?: Named | string;
  createdAt?: string | number | null;
};

/** A delivery note linked (or waiting to be linked) to the order. */
export type LinkedDeliveryNote = {
  _id: string;
  challanNumber?: string;
  challanDate?: string | number | null;
  productNames?: string[];
  totalQuantity?: number;
  status?: string;
};

export type EntryStatusFilter = "pending" | "approved" | "rejected" | undefined;

/** The order's delivery and return entries, all or of one status, up to 100. */
export const fetchOrderDeliveryEntries = (orderId: string, status: EntryStatusFilter) =>
  callService<{ docs?: DeliveryEntry[]; total?: number }>(
    apiClient.post("/api/v1/inventory/delivery/view-approvals", { orderId, ...(status ? { status } : {}), page: 1, limit: 100 }),
    "Failed to load deliveries",
  );

/** The delivery notes linked to the order or waiting for that link, up to 50. */
export const fetchLinkedDeliveryNotes = (orderId: string) =>
  callService<{ docs?: LinkedDeliveryNote[]; total?: number }>(
    apiClient.post("/api/v1/inventory/delivery-challan/list", { linkedOrderId: orderId, statuses: ["linkPending", "linked"], page: 1, limit: 50 }),
    "Failed to load delivery notes",
  );

/** The approved delivery notes of the order's customer that fit the order fully. */
export async function fetchAttachableDeliveryNotes(orderId: string) {
  const result = await callService<{ docs?: LinkedDeliveryNote[] } | LinkedDeliveryNote[]>(
    apiClient.post("/api/v1/inventory/delivery-challan/list-attachable-for-order", { orderId }),
    "Failed to load attachable delivery notes",
  );
  if (!result.ok) return result;
  const data = result.data;
  const docs = Array.isArray(data) ? data : Array.isArray(data?.docs) ? data.docs : [];
  return { ...result, data: docs };
}

import {
  deliveryEntryListRequest,
  deliveryNoteListAttachableRequest,
  deliveryNoteListRequest,
  type DeliveryEntryRow,
  type DeliveryNoteRow,
} from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One line of a delivery or return entry as the history lists it. */
export type DeliveryLine = DeliveryEntryRow["products"][number];

export type DeliveryEntry = DeliveryEntryRow;

/** A delivery note linked (or waiting to be linked) to the order. */
export type LinkedDeliveryNote = DeliveryNoteRow;

export type EntryStatusFilter = "pending" | "approved" | "rejected" | undefined;

/** The order's delivery and return entries, all or of one status, up to 100. */
export const fetchOrderDeliveryEntries = (orderId: string, status: EntryStatusFilter) =>
  sendRequest(deliveryEntryListRequest, { orderId, ...(status ? { status } : {}), page: 1, limit: 100 }, { fallback: "Failed to load deliveries" });

/** The delivery notes linked to the order or waiting for that link, up to 50. */
export const fetchLinkedDeliveryNotes = (orderId: string) =>
  sendRequest(
    deliveryNoteListRequest,
    { linkedOrderId: orderId, statuses: ["linkPending", "linked"], page: 1, limit: 50 },
    { fallback: "Failed to load delivery notes" },
  );

/** The approved delivery notes of the order's customer that fit the order fully. */
export async function fetchAttachableDeliveryNotes(orderId: string) {
  const result = await sendRequest(deliveryNoteListAttachableRequest, { orderId }, { fallback: "Failed to load attachable delivery notes" });
  return result.ok ? { ...result, data: result.data.docs } : result;
}

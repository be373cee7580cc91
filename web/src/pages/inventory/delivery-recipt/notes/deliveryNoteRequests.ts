import { deliveryNoteListRequest, type deliveryNoteStatuses, type DeliveryNoteRow } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export const NOTES_PAGE_SIZE = 10;

/** A delivery note as the desk's sections list it. */
export type { DeliveryNoteRow };

export type DeliveryNoteStatus = (typeof deliveryNoteStatuses)[number];

/** One page of delivery notes in the given statuses. */
export const fetchDeliveryNotes = (statuses: readonly DeliveryNoteStatus[], page: number) =>
  sendRequest(deliveryNoteListRequest, { statuses: [...statuses], page, limit: NOTES_PAGE_SIZE });

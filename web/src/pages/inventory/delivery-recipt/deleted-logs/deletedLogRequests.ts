import { deliveryDeletedLogsRequest, type DeletedDeliveryLogRow } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export const DELETED_LOGS_PAGE_SIZE = 20;
export const DELETED_LOGS_DELAY_MS = 300;

export type DeletedLogSearch = { customer: string; cp: string; head: string; code: string };

/** A removed delivery entry with who removed it, when and why, and the entry as it was. */
export type DeletedLogRow = DeletedDeliveryLogRow;

/** The search texts trimmed, each only when not empty. */
export function deletedLogSearchBody(search: DeletedLogSearch): Partial<DeletedLogSearch> {
  return Object.fromEntries(Object.entries(search).flatMap(([key, text]) => (text.trim() === "" ? [] : [[key, text.trim()]])));
}

export const fetchDeletedLogs = (search: DeletedLogSearch, page: number) =>
  sendRequest(
    deliveryDeletedLogsRequest,
    { page, limit: DELETED_LOGS_PAGE_SIZE, ...deletedLogSearchBody(search) },
    { fallback: "Failed to load deleted logs" },
  );

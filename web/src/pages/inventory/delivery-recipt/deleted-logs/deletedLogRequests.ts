import { apiClient, callService } from "@/core/service";

export const DELETED_LOGS_PAGE_SIZE = 20;
export const DELETED_LOGS_DELAY_MS = 300;

export type DeletedLogSearch = { customer: string; cp: string; head: string; code: string };

/** A removed delivery entry with who removed it, when and why, and the entry as it was. */
export type DeletedLogRow = {
  _id: string;
  deletedAt?: string | number | null;
  deletedByName?: string;
  statusAtDeletion?: string;
  isReturn?: boolean;
  customerName?: string;
  cpName?: string;
  productCodeNames?: string[];
  deletionSource?: string;
  enriched?: { _id?: string } | null;
};

/** The search texts trimmed, each only when not empty. */
export function deletedLogSearchBody(search: DeletedLogSearch): Partial<DeletedLogSearch> {
  return Object.fromEntries(Object.entries(search).flatMap(([key, text]) => (text.trim() === "" ? [] : [[key, text.trim()]])));
}

export const fetchDeletedLogs = (search: DeletedLogSearch, page: number) =>
  callService<{ docs?: DeletedLogRow[]; total?: number; pages?: number }>(
    apiClient.post("/api/v1/inventory/delivery/deleted-logs", { page, limit: DELETED_LOGS_PAGE_SIZE, ...deletedLogSearchBody(search) }),
    "Failed to load deleted logs",
  );

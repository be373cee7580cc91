import { apiClient, callService } from "@/core/service";
import type { EnquirySnapshot } from "./enquiryEditDiff";

export type EditLogEntry = { _id: string; version: number; updatedAt?: number | string; updatedBy?: { name?: string | null } | null };
export type EditLog = EditLogEntry & { oldSnapshot?: EnquirySnapshot; newSnapshot?: EnquirySnapshot };

const path = "/api/v1/records/enquiry/get-logs";

/** The edit logs of an enquiry, latest first; null when the service refused. */
export async function fetchEditLogs(enquiryId: string): Promise<EditLogEntry[] | null> {
  const result = await callService<unknown>(apiClient.post(path, { type: "list", _id: enquiryId }), "Error fetching edit history");
  if (!result.ok) return null;
  return Array.isArray(result.data) ? (result.data as EditLogEntry[]) : [];
}

/** One edit log with the enquiry before and after; null when the service refused. */
export async function fetchEditLog(logId: string): Promise<EditLog | null> {
  const result = await callService<EditLog>(apiClient.post(path, { type: "id", _id: logId }), "Error fetching log detail");
  return result.ok && result.data ? result.data : null;
}

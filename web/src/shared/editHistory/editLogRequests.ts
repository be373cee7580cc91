import { apiClient, callService } from "@/core/service";

export type EditLogEntry = { _id: string; version: number; updatedAt?: number | string; updatedBy?: { name?: string | null } | null };
export type EditLog<S> = EditLogEntry & { oldSnapshot?: S; newSnapshot?: S };

/** Reading one kind of record's edit logs: the list of a record's logs, and one log with its snapshots. */
export type EditLogRequests<S> = {
  /** The record's logs, latest first; null when the service refused. */
  list: (recordId: string) => Promise<EditLogEntry[] | null>;
  /** One log with the record before and after; null when the service refused. */
  one: (logId: string) => Promise<EditLog<S> | null>;
};

/** The requests of a `get-logs` path ({type "list", _id: record} or {type "id", _id: log}). */
export function editLogRequests<S>(path: string): EditLogRequests<S> {
  return {
    async list(recordId) {
      const result = await callService<unknown>(apiClient.post(path, { type: "list", _id: recordId }), "Error fetching edit history");
      if (!result.ok) return null;
      return Array.isArray(result.data) ? (result.data as EditLogEntry[]) : [];
    },
    async one(logId) {
      const result = await callService<EditLog<S>>(apiClient.post(path, { type: "id", _id: logId }), "Error fetching log detail");
      return result.ok && result.data ? result.data : null;
    },
  };
}

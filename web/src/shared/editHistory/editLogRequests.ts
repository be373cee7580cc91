import { sendRequest } from "@/core/service";
import type { EditLogListEntry, EditLogRequest } from "@vornhal/model/requests";

export type EditLogEntry = EditLogListEntry;
export type EditLog<S> = EditLogEntry & { oldSnapshot?: S; newSnapshot?: S };

/** Reading one kind of record's edit logs: the list of a record's logs, and one log with its snapshots. */
export type EditLogRequests<S> = {
  /** The record's logs, latest first; null when the service refused. */
  list: (recordId: string) => Promise<EditLogEntry[] | null>;
  /** One log with the record before and after; null when the service refused. */
  one: (logId: string) => Promise<EditLog<S> | null>;
};

/** The requests of a `get-logs` declaration ({type "list", _id: record} or {type "id", _id: log}). */
export function editLogRequests<S>(request: EditLogRequest): EditLogRequests<S> {
  return {
    async list(recordId) {
      const result = await sendRequest(request, { type: "list", _id: recordId }, { fallback: "Error fetching edit history" });
      if (!result.ok) return null;
      return Array.isArray(result.data) ? result.data : [];
    },
    async one(logId) {
      const result = await sendRequest(request, { type: "id", _id: logId }, { fallback: "Error fetching log detail" });
      // The snapshots are read with the kind's own snapshot type.
      return result.ok && !Array.isArray(result.data) ? (result.data as EditLog<S>) : null;
    },
  };
}

import type { EditLogEntry, JsonRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type { EditLogEntry };
export type EditLog<S> = EditLogEntry & { oldSnapshot?: S; newSnapshot?: S };

/** Reading one kind of record's edit logs: the list of a record's logs, and one log with its snapshots. */
export type EditLogRequests<S> = {
  /** The record's logs, latest first; null when the service refused. */
  list: (recordId: string) => Promise<EditLogEntry[] | null>;
  /** One log with the record before and after; null when the service refused. */
  one: (logId: string) => Promise<EditLog<S> | null>;
};

type LogsBody = { type: "list" | "id"; _id: string };

/** A `get-logs` request read with its declaration. */
const postLogs = (request: JsonRequest, body: LogsBody, fallback: string) => sendRequest(request, body, { fallback });

/** The requests of a `get-logs` request ({type "list", _id: record} or {type "id", _id: log}). */
export function editLogRequests<S>(request: JsonRequest): EditLogRequests<S> {
  return {
    async list(recordId) {
      const result = await postLogs(request, { type: "list", _id: recordId }, "Error fetching edit history");
      if (!result.ok) return null;
      return Array.isArray(result.data) ? result.data : [];
    },
    async one(logId) {
      const result = await postLogs(request, { type: "id", _id: logId }, "Error fetching log detail");
      return result.ok && result.data && !Array.isArray(result.data) ? (result.data as EditLog<S>) : null;
    },
  };
}

import { apiClient } from "./apiClient";
import { scriptedAdapter, type ScriptedReply } from "./testAdapter";

/** A request body as tests read it. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type RequestBody = any;

/**
 * How one path answers: a reply, a reply made from the request body, or replies in
 * turn (each request takes the next; the last one answers every request after it).
 */
export type PathReply = ScriptedReply | ((body: RequestBody) => ScriptedReply) | ScriptedReply[];

/** Answers each request of `apiClient` by its path (404 for any other) and records every request. */
export function serveByPath(replies: Record<string, PathReply>) {
  const requests: Array<{ url: string; body: RequestBody }> = [];
  apiClient.defaults.adapter = async (config) => {
    const body = config.data ? JSON.parse(String(config.data)) : {};
    requests.push({ url: String(config.url), body });
    const entry = replies[String(config.url)];
    const next = Array.isArray(entry) ? (entry.length > 1 ? entry.shift() : entry[0]) : typeof entry === "function" ? entry(body) : entry;
    const reply = next ?? { status: 404, data: { success: false, message: "Not found" } };
    return scriptedAdapter(() => reply).adapter(config);
  };
  return requests;
}

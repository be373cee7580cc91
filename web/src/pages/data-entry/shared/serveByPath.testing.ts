import { apiClient } from "@/core/service";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";

/** A request body as tests read it. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type RequestBody = any;

/** Answers each request of `apiClient` by its path (404 for any other) and records every request. */
export function serveByPath(replies: Record<string, ScriptedReply | ((body: RequestBody) => ScriptedReply)>) {
  const requests: Array<{ url: string; body: RequestBody }> = [];
  apiClient.defaults.adapter = async (config) => {
    const body = config.data ? JSON.parse(String(config.data)) : {};
    requests.push({ url: String(config.url), body });
    const entry = replies[String(config.url)];
    const reply = typeof entry === "function" ? entry(body) : (entry ?? { status: 404, data: { success: false, message: "Not found" } });
    return scriptedAdapter(() => reply).adapter(config);
  };
  return requests;
}

import { AxiosError, AxiosHeaders, type AxiosAdapter, type InternalAxiosRequestConfig } from "axios";

export type ScriptedReply = { status: number; headers?: Record<string, string>; data?: unknown };

/**
 * An axios adapter that answers from a script and records each request's
 * config, so the clients' interceptors run exactly as against the service.
 */
export function scriptedAdapter(replies: () => ScriptedReply) {
  const requests: InternalAxiosRequestConfig[] = [];
  const adapter: AxiosAdapter = async (config) => {
    requests.push(config);
    const reply = replies();
    const response = {
      data: reply.data ?? { success: true, data: null },
      status: reply.status,
      statusText: String(reply.status),
      headers: new AxiosHeaders(reply.headers ?? {}),
      config,
    };
    if (reply.status >= 200 && reply.status < 300) return response;
    throw new AxiosError(`Request failed with status code ${reply.status}`, "ERR_BAD_RESPONSE", config, null, response);
  };
  return { adapter, requests };
}

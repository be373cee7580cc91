import type { AxiosInstance } from "axios";
import { readServiceBody } from "@/core/service/serviceReply";

/** Posts one analytics request; a refused reply fails with its message or "Request failed". */
export async function postAnalyticsRequest<T>(client: AxiosInstance, path: string, body: unknown, signal?: AbortSignal): Promise<T> {
  const response = await client.post(path, body, { signal });
  const result = readServiceBody<T>(response.data, "Request failed");
  if (!result.ok) throw new Error(result.message || "Request failed");
  return result.data;
}

/** What an analytics panel shows for a failure: the reply's message, else the error's, else "Failed to load". */
export function failureText(error: unknown): string {
  const reply = (error as { response?: { data?: { message?: unknown } } } | null)?.response?.data?.message;
  if (typeof reply === "string" && reply) return reply;
  if (error instanceof Error && error.message) return error.message;
  return "Failed to load";
}

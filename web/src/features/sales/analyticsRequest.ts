import type { JsonRequest, RequestBody, RequestReply } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service/sendRequest";

const REQUEST_FAILED = "Request failed";

/** Sends one analytics request; a refused or unreadable reply fails with its message or "Request failed". */
export async function requestAnalytics<R extends JsonRequest>(request: R, body: RequestBody<R>, signal?: AbortSignal): Promise<RequestReply<R>> {
  const result = await sendRequest(request, body, { fallback: REQUEST_FAILED, signal });
  if (!result.ok) throw new Error(result.message || REQUEST_FAILED);
  return result.data;
}

/** What an analytics panel shows for a failure: the reply's message, else the error's, else "Failed to load". */
export function failureText(error: unknown): string {
  const reply = (error as { response?: { data?: { message?: unknown } } } | null)?.response?.data?.message;
  if (typeof reply === "string" && reply) return reply;
  if (error instanceof Error && error.message) return error.message;
  return "Failed to load";
}

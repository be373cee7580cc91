import { readFailureFields, readServiceBody, type ServiceResult } from "@vornhal/model/serviceReply";
import { percentOf } from "@/core/loader";
import { getSessionToken } from "./sessionTokenStore";
import { uploadWithProgress } from "./uploadWithProgress";

export type ServiceFormOptions = {
  /** Text fields, sent first in this order. */
  fields: Record<string, string>;
  /** Sent as one part each under `fileField` ("files" by default). */
  files: readonly File[];
  fileField?: string;
  /** The share sent, 0 to 100. */
  onPercent?: (percent: number) => void;
  /** Shown for a refusal that carries no message. */
  refusalText: string;
  /** Shown when the request failed and its reply carries no message. */
  transportText: string;
};

/**
 * Posts a multipart form to the service with the session and upload progress, and reads
 * its reply the way `callService` does; never throws.
 */
export async function sendServiceForm<T = unknown>(path: string, options: ServiceFormOptions): Promise<ServiceResult<T>> {
  const form = new FormData();
  for (const [name, value] of Object.entries(options.fields)) form.append(name, value);
  for (const file of options.files) form.append(options.fileField ?? "files", file, file.name);
  const token = getSessionToken();
  try {
    const reply = await uploadWithProgress({
      url: path,
      form,
      headers: token ? { sessiontoken: token } : {},
      onProgress: (sent, total) => options.onPercent?.(percentOf(sent, total)),
    });
    if (reply.ok) return readServiceBody<T>(reply.bodyJson, options.refusalText);
    return { ok: false, ...readFailureFields(reply.bodyJson, options.transportText), status: reply.status };
  } catch {
    return { ok: false, message: options.transportText, code: undefined, status: undefined, data: undefined };
  }
}

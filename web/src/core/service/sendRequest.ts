import type { AxiosInstance, AxiosResponse } from "axios";
import {
  checkReply,
  type FileRequest,
  type JsonRequest,
  type RequestBody,
  type RequestExtras,
  type RequestReply,
  type ServiceRequest,
} from "@vornhal/model/requests";
import { NETWORK_ERROR_TEXT, readFailureFields, readServiceBody, type ServiceFailure } from "@vornhal/model/serviceReply";
import { percentOf } from "@/core/loader";
import { apiClient, versionedApiClient } from "./apiClient";
import { readServiceError, ServiceError } from "./serviceReply";
import { getSessionToken } from "./sessionTokenStore";
import { uploadWithProgress } from "./uploadWithProgress";

export type RequestOptions = {
  /** Shown for a refusal or unreadable reply that carries no message of its own. */
  fallback?: string;
  /** Shown instead of `fallback` when the request itself failed (no reply). */
  transportFallback?: string;
  signal?: AbortSignal;
};

/** A success read with the request's schemas: `data` and the list counters beside it. */
export type RequestSuccess<R extends JsonRequest> = {
  ok: true;
  data: RequestReply<R>;
  extras: RequestExtras<R>;
  message: string;
};

export type RequestResult<R extends JsonRequest> = RequestSuccess<R> | ServiceFailure;

/** A result whose success carries `data`, for code that takes the results of several requests. */
export type DataResult<T> = { ok: true; data: T; message: string } | ServiceFailure;

const clientFor = (request: ServiceRequest): AxiosInstance => (request.announcesVersion ? versionedApiClient : apiClient);

const failure = (message: string, status?: number): ServiceFailure => ({ ok: false, message, code: undefined, status, data: undefined });

/** Reads a reply body: a refusal keeps the service's message; a success must meet the declaration. */
function readReply<R extends JsonRequest>(request: R, body: unknown, fallback: string): RequestResult<R> {
  const read = readServiceBody<unknown>(body, fallback);
  if (!read.ok) return read;
  const checked = checkReply(request, read.body);
  if (checked.ok) return { ok: true, data: checked.data, extras: checked.extras, message: read.message };
  console.warn(`[service] ${request.path}: unexpected reply, fields ${checked.fields.join(", ")}`);
  return failure(fallback);
}

async function transported<R extends JsonRequest>(
  request: R,
  send: Promise<AxiosResponse<unknown>>,
  options: RequestOptions,
): Promise<RequestResult<R>> {
  const fallback = options.fallback ?? NETWORK_ERROR_TEXT;
  try {
    return readReply(request, (await send).data, fallback);
  } catch (error) {
    return readServiceError(error, options.transportFallback ?? fallback);
  }
}

/**
 * Sends one declared request and reads its reply the one shared way, never throwing:
 * `result.ok` tells success, `result.message` is what to show.
 */
export function sendRequest<R extends JsonRequest>(request: R, body: RequestBody<R>, options: RequestOptions = {}): Promise<RequestResult<R>> {
  return transported(request, clientFor(request).post(request.path, body, { signal: options.signal }), options);
}

/** Like `sendRequest`, but gives the data or throws a `ServiceError`. */
export async function requireRequest<R extends JsonRequest>(
  request: R,
  body: RequestBody<R>,
  options: RequestOptions = {},
): Promise<RequestReply<R>> {
  const result = await sendRequest(request, body, options);
  if (!result.ok) throw new ServiceError(result);
  return result.data;
}

/** Reads a refusal sent in place of a file: the body is a blob holding the JSON envelope. */
async function refusalInBlob(data: unknown, fallback: string): Promise<ServiceFailure | undefined> {
  if (!(data instanceof Blob) || !data.type.includes("json")) return undefined;
  try {
    const read = readServiceBody(JSON.parse(await data.text()), fallback);
    return read.ok ? undefined : read;
  } catch {
    return failure(fallback);
  }
}

export type FileResult = { ok: true; file: Blob; filename: string | undefined; headers: Readonly<Record<string, string>> } | ServiceFailure;

/** The reply's headers that carry text, by their lower-case names. */
const textHeadersOf = (response: AxiosResponse<unknown>): Record<string, string> =>
  Object.fromEntries(
    Object.entries({ ...response.headers }).flatMap(([name, value]) => (typeof value === "string" ? [[name.toLowerCase(), value]] : [])),
  );

const filenameOf = (response: AxiosResponse<unknown>): string | undefined => {
  const disposition = response.headers?.["content-disposition"];
  const match = typeof disposition === "string" ? /filename="?([^";]+)"?/i.exec(disposition) : null;
  return match?.[1];
};

export type FileRequestOptions = RequestOptions & {
  /** The share received, 0 to 100. */
  onPercent?: (percent: number) => void;
};

/** Sends a declared file request and gives the file's bytes, or the refusal the service sent instead. */
export async function fetchFile<R extends FileRequest>(request: R, body: RequestBody<R>, options: FileRequestOptions = {}): Promise<FileResult> {
  const fallback = options.fallback ?? NETWORK_ERROR_TEXT;
  const { onPercent } = options;
  try {
    const response = await clientFor(request).post<Blob>(request.path, body, {
      responseType: "blob",
      signal: options.signal,
      ...(onPercent ? { onDownloadProgress: (event: { loaded: number; total?: number }) => onPercent(percentOf(event.loaded, event.total)) } : {}),
    });
    const refusal = await refusalInBlob(response.data, fallback);
    if (refusal) return refusal;
    // Bytes asked as a blob come as one; anything else is no file.
    if (!(response.data instanceof Blob)) return failure(fallback);
    return { ok: true, file: response.data, filename: filenameOf(response), headers: textHeadersOf(response) };
  } catch (error) {
    const response = (error as { response?: AxiosResponse<unknown> }).response;
    const refusal = response ? await refusalInBlob(response.data, fallback) : undefined;
    if (refusal) return { ...refusal, status: response?.status };
    return readServiceError(error, options.transportFallback ?? fallback);
  }
}

export type FormRequestOptions = RequestOptions & {
  /** Sent as one part each under `fileField` ("files" by default), after the text fields. */
  files: readonly File[];
  fileField?: string;
  /** The share sent, 0 to 100. */
  onPercent?: (percent: number) => void;
};

/** Sends a declared form request (text fields, then files) with the session and upload progress; never throws. */
export async function sendRequestForm<R extends JsonRequest>(
  request: R,
  fields: RequestBody<R> & Record<string, string>,
  options: FormRequestOptions,
): Promise<RequestResult<R>> {
  const fallback = options.fallback ?? NETWORK_ERROR_TEXT;
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  for (const file of options.files) form.append(options.fileField ?? "files", file, file.name);
  const token = getSessionToken();
  try {
    const reply = await uploadWithProgress({
      url: request.path,
      form,
      headers: token ? { sessiontoken: token } : {},
      onProgress: (sent, total) => options.onPercent?.(percentOf(sent, total)),
      signal: options.signal,
    });
    if (reply.ok) return readReply(request, reply.bodyJson, fallback);
    return { ok: false, ...readFailureFields(reply.bodyJson, options.transportFallback ?? fallback), status: reply.status };
  } catch {
    return failure(options.transportFallback ?? fallback);
  }
}

import axios, { type AxiosResponse } from "axios";

/** Fallback text when the service gives no message (or cannot be reached). */
export const NETWORK_ERROR_TEXT = "Network error";

/** The service's reply envelope; list replies add their own paging fields. */
export type ServiceEnvelope<T = unknown> = {
  success?: boolean;
  message?: string;
  code?: string;
  data?: T;
  [extra: string]: unknown;
};

export type ServiceSuccess<T> = {
  ok: true;
  data: T;
  message: string;
  /** The whole reply body, for the paging fields of list replies. */
  body: ServiceEnvelope<T>;
};

export type ServiceFailure = {
  ok: false;
  /** The service's `message`, else the caller's fallback text. */
  message: string;
  /** Upper-case identifier of an error reply (e.g. "CASCADE_REQUIRED"), if any. */
  code: string | undefined;
  /** HTTP status of an error reply; undefined for a refusal in a 2xx reply or a transport failure. */
  status: number | undefined;
  /** `data` of the refusal or error reply (a where-used breakdown, for instance). */
  data: unknown;
};

export type ServiceResult<T> = ServiceSuccess<T> | ServiceFailure;

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null;
}

function textOrUndefined(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== "" ? value : undefined;
}

/** Reads a reply body: `success` false is a refusal carrying the service's message. */
export function readServiceBody<T>(body: unknown, fallback: string = NETWORK_ERROR_TEXT): ServiceResult<T> {
  if (!isObject(body)) {
    return { ok: false, message: fallback, code: undefined, status: undefined, data: undefined };
  }
  const envelope = body as ServiceEnvelope<T>;
  if (envelope.success === false) {
    return {
      ok: false,
      message: textOrUndefined(envelope.message) ?? fallback,
      code: textOrUndefined(envelope.code),
      status: undefined,
      data: envelope.data,
    };
  }
  return { ok: true, data: envelope.data as T, message: envelope.message ?? "", body: envelope };
}

/** Turns anything a request threw into a failure with the service's message when it sent one. */
export function readServiceError(error: unknown, fallback: string = NETWORK_ERROR_TEXT): ServiceFailure {
  if (axios.isAxiosError(error) && error.response) {
    const body = error.response.data;
    const fields = isObject(body) ? body : {};
    return {
      ok: false,
      message: textOrUndefined(fields.message) ?? fallback,
      code: textOrUndefined(fields.code),
      status: error.response.status,
      data: fields.data,
    };
  }
  return { ok: false, message: fallback, code: undefined, status: undefined, data: undefined };
}

/**
 * Awaits a service request and reads its reply the one shared way, never
 * throwing: `result.ok` tells success, `result.message` is what to show.
 */
export async function callService<T>(
  request: Promise<AxiosResponse<unknown>>,
  fallback: string = NETWORK_ERROR_TEXT,
): Promise<ServiceResult<T>> {
  try {
    const response = await request;
    return readServiceBody<T>(response.data, fallback);
  } catch (error) {
    return readServiceError(error, fallback);
  }
}

/** Error carrying a failure, for code that prefers to throw. */
export class ServiceError extends Error {
  readonly failure: ServiceFailure;
  constructor(failure: ServiceFailure) {
    super(failure.message);
    this.name = "ServiceError";
    this.failure = failure;
  }
}

/** Like `callService`, but gives the data or throws a `ServiceError`. */
export async function requireServiceData<T>(
  request: Promise<AxiosResponse<unknown>>,
  fallback: string = NETWORK_ERROR_TEXT,
): Promise<T> {
  const result = await callService<T>(request, fallback);
  if (!result.ok) throw new ServiceError(result);
  return result.data;
}

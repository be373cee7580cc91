/**
 * The service's reply envelope, as the service writes it and the client reads it:
 * `{ success, message, code?, data }`, list replies adding their paging fields beside `data`.
 */

/** Fallback text when the service gives no message (or cannot be reached). */
export const NETWORK_ERROR_TEXT = "Network error";

export type ServiceEnvelope<T = unknown> = {
  success?: boolean;
  message?: string;
  code?: string;
  data?: T;
  [extra: string]: unknown;
};

/** A success: `data` and the message, plus any extra fields (a list's counters). */
export function successEnvelope(data: unknown = null, message = "", extra: Record<string, unknown> = {}): ServiceEnvelope {
  return { success: true, message, data, ...extra };
}

/** A refusal or error: `success` false with the message to show and an upper-case code. */
export function failureEnvelope(message: string, code: string, data: unknown = null): ServiceEnvelope {
  return { success: false, message, code, data };
}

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
    return { ok: false, ...readFailureFields(envelope, fallback), status: undefined };
  }
  return { ok: true, data: envelope.data as T, message: envelope.message ?? "", body: envelope };
}

/** The message, code and data of an error body (an HTTP error's body may be anything). */
export function readFailureFields(body: unknown, fallback: string = NETWORK_ERROR_TEXT): Pick<ServiceFailure, "message" | "code" | "data"> {
  const fields = isObject(body) ? body : {};
  return { message: textOrUndefined(fields.message) ?? fallback, code: textOrUndefined(fields.code), data: fields.data };
}

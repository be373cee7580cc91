import axios, { type AxiosResponse } from "axios";
import { NETWORK_ERROR_TEXT, readFailureFields, readServiceBody, type ServiceFailure, type ServiceResult } from "@vornhal/model/serviceReply";

export {
  NETWORK_ERROR_TEXT,
  readServiceBody,
  type ServiceEnvelope,
  type ServiceFailure,
  type ServiceResult,
  type ServiceSuccess,
} from "@vornhal/model/serviceReply";

/**
 * Turns anything a request threw (a `ServiceError`, an axios error, anything else) into a
 * failure with the service's message when it sent one.
 */
export function readServiceError(error: unknown, fallback: string = NETWORK_ERROR_TEXT): ServiceFailure {
  if (error instanceof ServiceError) return error.failure;
  if (axios.isAxiosError(error) && error.response) {
    return { ok: false, ...readFailureFields(error.response.data, fallback), status: error.response.status };
  }
  return { ok: false, message: fallback, code: undefined, status: undefined, data: undefined };
}

/**
 * Awaits a service request and reads its reply the one shared way, never
 * throwing: `result.ok` tells success, `result.message` is what to show.
 * `transportFallback` is shown instead of `fallback` when the request itself failed.
 */
export async function callService<T>(
  request: Promise<AxiosResponse<unknown>>,
  fallback: string = NETWORK_ERROR_TEXT,
  transportFallback: string = fallback,
): Promise<ServiceResult<T>> {
  try {
    const response = await request;
    return readServiceBody<T>(response.data, fallback);
  } catch (error) {
    return readServiceError(error, transportFallback);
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
export async function requireServiceData<T>(request: Promise<AxiosResponse<unknown>>, fallback: string = NETWORK_ERROR_TEXT): Promise<T> {
  const result = await callService<T>(request, fallback);
  if (!result.ok) throw new ServiceError(result);
  return result.data;
}

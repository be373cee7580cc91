import axios from "axios";
import { NETWORK_ERROR_TEXT, readFailureFields, type ServiceFailure } from "@vornhal/model/serviceReply";

export { NETWORK_ERROR_TEXT, type ServiceEnvelope, type ServiceFailure, type ServiceResult, type ServiceSuccess } from "@vornhal/model/serviceReply";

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

/** Error carrying a failure, for code that prefers to throw. */
export class ServiceError extends Error {
  readonly failure: ServiceFailure;
  constructor(failure: ServiceFailure) {
    super(failure.message);
    this.name = "ServiceError";
    this.failure = failure;
  }
}

import type { AxiosResponse } from "axios";
import { readServiceBody, readServiceError, type ServiceResult } from "@/core/service";

/**
 * Reads a reply the shared way, with two fallbacks: a refusal without a message shows
 * `refusalText`, a failed request the error reply's message or "Network error".
 */
export async function callNumberService<T>(request: Promise<AxiosResponse<unknown>>, refusalText: string): Promise<ServiceResult<T>> {
  try {
    return readServiceBody<T>((await request).data, refusalText);
  } catch (error) {
    return readServiceError(error);
  }
}

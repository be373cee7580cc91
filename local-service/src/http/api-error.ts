/** A refusal: answered with `status` and the body {success false, message, code, data}. */
export class ApiError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly data: unknown = null,
  ) {
    super(message);
    this.name = "ApiError";
  }
}

export const notSignedIn = () => new ApiError(401, "NO_SESSION", "Please sign in to continue.");
export const sessionEnded = () => new ApiError(401, "SESSION_EXPIRED", "Your session has ended. Please sign in again.");
export const notPermitted = () => new ApiError(403, "FORBIDDEN", "You do not have permission to do this.");
export const notFound = (what = "Record") => new ApiError(404, "NOT_FOUND", `${what} not found`);

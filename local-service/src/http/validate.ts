import { ApiError } from "./api-error.ts";

/**
 * The part of a zod schema the service relies on. Shared schemas resolve "zod" from the
 * web client's folder, so they are typed structurally rather than by this package's zod.
 */
export interface BodySchema<T> {
  safeParse(
    value: unknown,
  ):
    | { success: true; data: T }
    | { success: false; error: { issues: ReadonlyArray<{ path: ReadonlyArray<PropertyKey>; message: string }> } };
}

/**
 * Checks a body against the schema the client uses; a refusal is 400 with the schema's
 * first message, and every issue with its path in `data.issues`.
 */
export function parseBody<T>(schema: BodySchema<T>, body: unknown): T {
  const result = schema.safeParse(body);
  if (result.success) return result.data;
  const issues = result.error.issues.map((issue) => ({ path: issue.path.map(String).join("."), message: issue.message }));
  throw new ApiError(400, "INVALID_REQUEST", issues[0]?.message ?? "Invalid request", { issues });
}

import type { z } from "zod";
import { ApiError } from "./api-error.ts";

/**
 * Checks a body against the schema the client uses; a refusal is 400 with the schema's
 * first message, and every issue with its path in `data.issues`.
 */
export function parseBody<Schema extends z.ZodType>(schema: Schema, body: unknown): z.output<Schema> {
  const result = schema.safeParse(body);
  if (result.success) return result.data;
  const issues = result.error.issues.map((issue) => ({ path: issue.path.map(String).join("."), message: issue.message }));
  throw new ApiError(400, "INVALID_REQUEST", issues[0]?.message ?? "Invalid request", { issues });
}

import type { ServiceResult } from "./serviceReply";

/** What this needs of a zod schema: its non-throwing parse. */
type ReplySchema<T> = { safeParse: (value: unknown) => { success: true; data: T } | { success: false } };

/**
 * A reply whose data the record's read schema accepts, else a failure carrying the
 * caller's fallback text, so a malformed record reaches the page's own error path.
 */
export function parseServiceData<T>(result: ServiceResult<unknown>, schema: ReplySchema<T>, fallback: string): ServiceResult<T> {
  if (!result.ok) return result;
  const parsed = schema.safeParse(result.data);
  if (parsed.success) return { ...result, data: parsed.data, body: { ...result.body, data: parsed.data } };
  return { ok: false, message: fallback, code: undefined, status: undefined, data: undefined };
}

import { z } from "zod";

/** Exactly 24 hexadecimal digits. */
export const OBJECT_ID_PATTERN = /^[0-9a-fA-F]{24}$/;
export const INVALID_OBJECT_ID_MESSAGE = "Invalid ObjectId";

export function isObjectIdString(value: unknown): value is string {
  return typeof value === "string" && OBJECT_ID_PATTERN.test(value);
}

/**
 * A record identifier as stored: a 24-hex-digit string, branded once it has been
 * checked so that unchecked text cannot stand in for it. An already checked
 * identifier passes unchanged.
 */
export const objectId = z.string().regex(OBJECT_ID_PATTERN, { error: INVALID_OBJECT_ID_MESSAGE }).brand<"ObjectId">();
export type ObjectId = z.output<typeof objectId>;

/** Read forms carry identifiers as plain strings. */
export const objectIdText = z.string();

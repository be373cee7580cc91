/**
 * A deep copy of a stored record's value. Records are plain data (objects, arrays, texts, numbers,
 * booleans, null), which this copies directly, several times faster than `structuredClone`; anything
 * else (the bytes of a file, a date) goes through `structuredClone`.
 */
export function copyRecordValue<T>(value: T): T {
  if (value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) {
    const items: unknown[] = new Array(value.length);
    for (let index = 0; index < value.length; index += 1) items[index] = copyRecordValue(value[index]);
    return items as T;
  }
  if (Object.getPrototypeOf(value) !== Object.prototype) return structuredClone(value);
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(value)) copy[key] = copyRecordValue((value as Record<string, unknown>)[key]);
  return copy as T;
}

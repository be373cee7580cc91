/**
 * Dotted versions compare part by part from the left; a part that is not a
 * base-10 integer, or that is missing, counts 0.
 */
function versionParts(version: string): number[] {
  return version.split(".").map((part) => {
    const value = Number.parseInt(part, 10);
    return Number.isNaN(value) ? 0 : value;
  });
}

/** Negative when a is older than b, positive when newer, 0 when equal. */
export function compareVersions(a: string, b: string): number {
  const left = versionParts(a);
  const right = versionParts(b);
  const length = Math.max(left.length, right.length);
  for (let index = 0; index < length; index += 1) {
    const difference = (left[index] ?? 0) - (right[index] ?? 0);
    if (difference !== 0) return difference < 0 ? -1 : 1;
  }
  return 0;
}

/** Whether `a` is older than `b`; false when `a` is empty. */
export function isVersionOlder(a: string | null | undefined, b: string): boolean {
  if (!a) return false;
  return compareVersions(a, b) < 0;
}

/** Whether `a` is newer than `b`; false when `a` is empty. */
export function isVersionNewer(a: string | null | undefined, b: string): boolean {
  if (!a) return false;
  return compareVersions(a, b) > 0;
}

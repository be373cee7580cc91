/** Dotted versions compare part by part from the left; a missing or non-numeric part counts 0. */
function parts(version: string): number[] {
  return version.split(".").map((part) => {
    const value = Number.parseInt(part, 10);
    return Number.isNaN(value) ? 0 : value;
  });
}

function compare(a: string, b: string): number {
  const left = parts(a);
  const right = parts(b);
  for (let i = 0; i < Math.max(left.length, right.length); i += 1) {
    const diff = (left[i] ?? 0) - (right[i] ?? 0);
    if (diff !== 0) return Math.sign(diff);
  }
  return 0;
}

/** False when `version` is empty: a client that names no version is not held to be old. */
export function isOlderVersion(version: string, than: string): boolean {
  if (version === "") return false;
  return compare(version, than) < 0;
}

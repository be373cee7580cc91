/** The token of a restore link "/restore/<token>", URI-decoded; nothing for any other path. */
export function readRestoreToken(pathname: string): string | undefined {
  const found = /^\/restore\/([^/]+)\/?$/.exec(pathname);
  if (!found) return undefined;
  try {
    return decodeURIComponent(found[1]!);
  } catch {
    return undefined;
  }
}

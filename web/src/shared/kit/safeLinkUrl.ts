const LINK_PROTOCOLS = new Set(["http:", "https:", "mailto:", "tel:"]);

/** True for an absolute http, https, mailto or tel address. */
export function isSafeLinkUrl(url: string): boolean {
  // Browsers ignore control characters and blanks inside a scheme ("java\tscript:"), so judge the cleaned text.
  // eslint-disable-next-line no-control-regex
  const cleaned = url.replace(/[\u0000-\u0020\u007f]/g, "");
  if (!cleaned) return false;
  try {
    return LINK_PROTOCOLS.has(new URL(cleaned).protocol);
  } catch {
    return false;
  }
}

/** A whole opening or closing tag (on one line) of the markup terms are written in; "a<b & c" holds none. */
const MARKUP = /<\/?(p|ul|ol|li|strong|b|em|i|u|br|span|div|h[1-6])\b[^<>\r\n]*>/i;

const escapeHtml = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** Terms as HTML: stored plain text becomes one paragraph per line (blank lines stay as empty paragraphs). */
export function termsAsHtml(stored: string): string {
  if (MARKUP.test(stored)) return stored;
  if (!stored.trim()) return "";
  return stored
    .split(/\r?\n/)
    .map((line) => (line.trim() ? `<p>${escapeHtml(line)}</p>` : "<p></p>"))
    .join("");
}

/**
 * What the terms editor reports when the edited terms could not be converted to HTML: never a
 * value to store. The forms refuse to save while their terms hold it, so the stored terms are kept.
 */
export const UNCONVERTED_TERMS = "\u0000unconverted-terms";
export const TERMS_NOT_CONVERTED = "The terms could not be converted. Nothing was saved; the stored terms are kept.";

/** The error of terms that could not be converted, if they could not. */
export const termsConversionError = (terms: string) => (terms === UNCONVERTED_TERMS ? TERMS_NOT_CONVERTED : undefined);

/** Terms that hold no visible text: the forms keep them as a single space. */
export const BLANK_TERMS = " ";

/** The stored form of edited terms: their HTML, or a single space when nothing visible is left. */
export function termsFromHtml(html: string): string {
  const visible = html
    .replace(/<[^>]*>/g, "")
    .replace(/&nbsp;/g, " ")
    .trim();
  return visible ? html : BLANK_TERMS;
}

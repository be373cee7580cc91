/** The mail subject of a reply header, URI-decoded; a malformed escape keeps the text as sent. */
export function decodeSubjectHeader(header: string): string {
  try {
    return decodeURIComponent(header);
  } catch {
    return header;
  }
}

/** "anita.rao@example.com" → "a********@example.com"; keeps the domain so the user knows which mailbox. */
export function maskEmail(address: string): string {
  const at = address.lastIndexOf("@");
  if (at <= 0) return "";
  const local = address.slice(0, at);
  return `${local[0]}${"*".repeat(Math.max(local.length - 1, 1))}${address.slice(at)}`;
}

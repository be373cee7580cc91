import { maxPerSendAddresses } from "@vornhal/model/records";

/** An address added for one send, with the name shown on its chip. */
export type RecipientEntry = { email: string; label: string };
export type PerSendRecipients = { cc: RecipientEntry[]; bcc: RecipientEntry[] };

export const FIRM_DEFAULT_NOTICE = "This address is already in the firm's default list — always sent automatically.";
export const LIST_FULL = `Maximum ${maxPerSendAddresses} custom addresses per list.`;

export type ToggleResult = { kind: "changed"; list: RecipientEntry[] } | { kind: "firmDefault" } | { kind: "full"; message: string };

const same = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

export const isInList = (email: string, list: ReadonlyArray<string | RecipientEntry>) =>
  list.some((entry) => same(typeof entry === "string" ? entry : entry.email, email));

/** Adds or removes an address of one kind: a firm default is left alone, a per-send one removed, a new one added while the list has room. */
export function toggleRecipient(entry: RecipientEntry, perSend: readonly RecipientEntry[], firmList: readonly string[]): ToggleResult {
  if (isInList(entry.email, firmList)) return { kind: "firmDefault" };
  if (isInList(entry.email, perSend)) return { kind: "changed", list: perSend.filter((existing) => !same(existing.email, entry.email)) };
  if (perSend.length >= maxPerSendAddresses) return { kind: "full", message: LIST_FULL };
  return { kind: "changed", list: [...perSend, { email: entry.email.trim(), label: entry.label }] };
}

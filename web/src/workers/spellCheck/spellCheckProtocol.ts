/** One word to check; `id` is the caller's correlation value, echoed in the reply. */
export type SpellCheckRequest = { id: string; word: string };

/** `ok` is true for a correct or empty word, and also when the check itself failed. */
export type SpellCheckReply = { id: string; ok: boolean; suggestions: string[]; error?: string };

export type DictionaryName = "en_GB" | "en_US";

/** The most suggestions a reply carries. */
export const MAX_SUGGESTIONS = 5;

import { MAX_SUGGESTIONS, type SpellCheckReply, type SpellCheckRequest } from "./spellCheckProtocol";

/** The part of a Typo dictionary the check uses. */
export type WordChecker = {
  check(word: string): boolean;
  suggest(word: string, limit?: number): string[];
};

/**
 * Answers one request. Any failure (the dictionary did not load, the word broke
 * the checker) answers "ok" so a broken dictionary never marks words as wrong.
 */
export async function answerSpellRequest(request: SpellCheckRequest, loadChecker: () => Promise<WordChecker>): Promise<SpellCheckReply> {
  const id = request?.id;
  try {
    const word = typeof request.word === "string" ? request.word : "";
    if (word === "") return { id, ok: true, suggestions: [] };
    const checker = await loadChecker();
    if (checker.check(word)) return { id, ok: true, suggestions: [] };
    return { id, ok: false, suggestions: checker.suggest(word, MAX_SUGGESTIONS).slice(0, MAX_SUGGESTIONS) };
  } catch (error) {
    return { id, ok: true, suggestions: [], error: error instanceof Error ? error.message : String(error) };
  }
}

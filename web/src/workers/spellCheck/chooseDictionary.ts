import type { DictionaryName } from "./spellCheckProtocol";

/**
 * British English for "en-gb" and for English variants other than American;
 * American English for "en-us" or when no English is among the languages.
 */
export function chooseDictionary(languages: readonly string[]): DictionaryName {
  const lowered = languages.map((language) => language.toLowerCase());
  if (lowered.includes("en-gb")) return "en_GB";
  if (lowered.includes("en-us")) return "en_US";
  if (lowered.some((language) => language.startsWith("en"))) return "en_GB";
  return "en_US";
}

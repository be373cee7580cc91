import Typo from "typo-js";
import type { WordChecker } from "./answerSpellRequest";
import type { DictionaryName } from "./spellCheckProtocol";

type DictionaryData = { aff: string; dic: string };

/** Each dictionary's Hunspell files, loaded only when that dictionary is chosen. */
const dictionaryFiles: Record<DictionaryName, () => Promise<DictionaryData>> = {
  en_GB: async () => ({
    aff: (await import("hunspell-en-gb/index.aff?raw")).default,
    dic: (await import("hunspell-en-gb/index.dic?raw")).default,
  }),
  en_US: async () => ({
    aff: (await import("hunspell-en-us/index.aff?raw")).default,
    dic: (await import("hunspell-en-us/index.dic?raw")).default,
  }),
};

/** Builds the Typo checker for a dictionary from its affix and word lists. */
export async function loadTypoDictionary(name: DictionaryName): Promise<WordChecker> {
  const { aff, dic } = await dictionaryFiles[name]();
  const typo = new Typo(name, aff, dic);
  if (!typo.loaded) throw new Error(`the ${name} dictionary did not load`);
  return typo;
}

import { answerSpellRequest, type WordChecker } from "./spellCheck/answerSpellRequest";
import { chooseDictionary } from "./spellCheck/chooseDictionary";
import { loadSpellDictionary } from "./spellCheck/loadSpellDictionary";
import type { SpellCheckRequest } from "./spellCheck/spellCheckProtocol";

/** The parts of the worker's global scope this file uses (the app's types are the DOM's). */
const scope = self as unknown as {
  navigator: Navigator;
  onmessage: ((event: MessageEvent<SpellCheckRequest>) => void) | null;
  postMessage(message: unknown): void;
};

// The dictionary is chosen and built on the first request and kept for the worker's life.
let checker: Promise<WordChecker> | undefined;

function loadChecker(): Promise<WordChecker> {
  if (!checker) {
    const languages = scope.navigator.languages?.length ? scope.navigator.languages : [scope.navigator.language ?? ""];
    checker = loadSpellDictionary(chooseDictionary(languages));
    // a failed load is retried on the next request instead of failing for good
    checker.catch(() => (checker = undefined));
  }
  return checker;
}

scope.onmessage = (event: MessageEvent<SpellCheckRequest>) => {
  void answerSpellRequest(event.data, loadChecker).then((reply) => scope.postMessage(reply));
};

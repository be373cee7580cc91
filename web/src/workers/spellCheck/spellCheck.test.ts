import { answerSpellRequest, type WordChecker } from "./answerSpellRequest";
import { chooseDictionary } from "./chooseDictionary";
import { loadSpellDictionary } from "./loadSpellDictionary";

describe("chooseDictionary", () => {
  it.each([
    [["en-IN"], "en_GB"],
    [["fr-FR"], "en_US"],
    [[], "en_US"],
    [["en-US", "en-GB"], "en_GB"],
    [["de", "EN-US"], "en_US"],
    [["de", "en"], "en_GB"],
  ])("%o gets %s", (languages, dictionary) => {
    expect(chooseDictionary(languages)).toBe(dictionary);
  });
});

describe("answerSpellRequest", () => {
  const checker: WordChecker = {
    check: (word) => word === "good",
    suggest: () => ["a", "b", "c", "d", "e", "f", "g"],
  };
  const load = async () => checker;

  it("answers every request with its own id", async () => {
    await expect(answerSpellRequest({ id: "1", word: "" }, load)).resolves.toEqual({ id: "1", ok: true, suggestions: [] });
    await expect(answerSpellRequest({ id: "2", word: "good" }, load)).resolves.toEqual({ id: "2", ok: true, suggestions: [] });
    await expect(answerSpellRequest({ id: "3", word: "baad" }, load)).resolves.toEqual({
      id: "3",
      ok: false,
      suggestions: ["a", "b", "c", "d", "e"],
    });
  });

  it("answers ok with the error when the dictionary fails, keeping the id", async () => {
    const broken = async (): Promise<WordChecker> => {
      throw new Error("dictionary missing");
    };
    await expect(answerSpellRequest({ id: "9", word: "word" }, broken)).resolves.toEqual({
      id: "9",
      ok: true,
      suggestions: [],
      error: "dictionary missing",
    });
  });
});

describe("Hunspell dictionaries", () => {
  it.each(["en_US", "en_GB"] as const)("%s accepts receive and suggests the intended word for common misspellings", async (name) => {
    const dictionary = await loadSpellDictionary(name);
    expect(dictionary.check("receive")).toBe(true);
    const cases: Array<[wrong: string, right: string]> = [
      ["recieve", "receive"],
      ["seperate", "separate"],
      ["definately", "definitely"],
      ["occured", "occurred"],
      ["adress", "address"],
    ];
    for (const [wrong, right] of cases) {
      expect(dictionary.check(wrong)).toBe(false);
      expect(dictionary.suggest(wrong).slice(0, 5)).toContain(right);
    }
  });

  it("tells the spellings apart", async () => {
    const [us, gb] = await Promise.all([loadSpellDictionary("en_US"), loadSpellDictionary("en_GB")]);
    expect([us.check("colour"), gb.check("colour")]).toEqual([false, true]);
    expect([us.check("color"), gb.check("color")]).toEqual([true, false]);
  });
});

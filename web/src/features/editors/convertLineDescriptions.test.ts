// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import * as converters from "./converters";
import { convertLineDescriptions, LineDescriptionError } from "./convertLineDescriptions";

afterEach(() => vi.restoreAllMocks());

describe("convertLineDescriptions", () => {
  it("converts each description to HTML, empty ones to the empty string without the headless editor", async () => {
    const state = converters.htmlToLexicalState("<p><b>Steel</b> pipe</p>");
    const spy = vi.spyOn(converters, "lexicalStateToHtmlChecked");
    const lines = [
      { id: 1, description: state },
      { id: 2, description: "" },
      { id: 3, description: null },
    ];
    const result = await convertLineDescriptions(lines);
    expect(spy).toHaveBeenCalledTimes(1);
    expect(result[0]).toMatchObject({ id: 1 });
    expect(result[0]?.description).toMatch(/<b><strong[^>]*>Steel<\/strong><\/b>|<strong[^>]*>Steel<\/strong>/);
    expect(result.slice(1)).toEqual([
      { id: 2, description: "" },
      { id: 3, description: "" },
    ]);
    expect(lines[0]?.description).toBe(state);
  });

  it("refuses, naming the line, when a description does not convert", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const good = converters.htmlToLexicalState("<p>ok</p>");
    const failure = convertLineDescriptions([{ description: good }, { description: "" }, { description: "<p>not a state</p>" }]);
    await expect(failure).rejects.toBeInstanceOf(LineDescriptionError);
    await expect(failure).rejects.toThrow("Line 3: the description could not be converted.");
  });
});

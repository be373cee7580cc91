import { mergeClassNames } from "./mergeClassNames";

describe("mergeClassNames", () => {
  it.each([
    [["px-2", "px-4"], "px-4"],
    [["p-2", { "p-6": true, hidden: false }], "p-6"],
    [["text-sm", ["font-bold", undefined, ""], null, "text-lg"], "font-bold text-lg"],
    [["bg-danger", "hover:bg-danger", "bg-accent"], "hover:bg-danger bg-accent"],
  ])("joins %j into %s", (inputs, expected) => {
    expect(mergeClassNames(...inputs)).toBe(expected);
  });
});

import { allowedInlineStyle } from "./safeStyle";

describe("allowedInlineStyle", () => {
  it.each([
    ["color: #4a86e8", "color: #4a86e8;"],
    ["COLOR: RGB(1, 2, 3)", "color: RGB(1, 2, 3);"],
    ["font-size: 72px; font-size: 73px", "font-size: 72px;"],
    ["font-size: 40em", ""],
    ["line-height: 1.5; line-height: 30", "line-height: 1.5;"],
    ["margin: 0 0 8px 12px", "margin: 0 0 8px 12px;"],
    ["margin-top: -900px", ""],
    ["margin: 0 400px", ""],
    ["padding-inline-start: 120px", "padding-inline-start: 120px;"],
    ["position: fixed; top: 0; left: 0; z-index: 9; width: 100vw; height: 100vh; inset: 0", ""],
    ["display: none; display: flex; float: inline-start", ""],
    ["max-width: 5000px; transform: scale(3); opacity: 0", ""],
    ["background-color: red; background: url(https://x.example/a.png)", "background-color: red;"],
    ["color: red !important", ""],
    ["font-family: x\\3a url(a); color: var(--accent)", ""],
  ])("%s keeps %j", (style, kept) => {
    expect(allowedInlineStyle(style)).toBe(kept);
  });
});

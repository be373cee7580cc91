// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { resizedSize } from "./nodes/imageResize";
import { toHexColor } from "./pro/colorMath";
import { fontFamilyOption, lineHeightOption } from "./pro/toolbarOptions";
import { filterInlineStyle, isSafeImageSrc, isSafeLinkUrl } from "./safeContent";

describe("what outside content may carry", () => {
  it.each([
    ["https://example.com/a?b=1", true],
    ["http://example.com", true],
    ["mailto:sales@example.com", true],
    ["tel:+919800000000", true],
    ["javascript:alert(1)", false],
    [" JavaScript:alert(1)", false],
    ["java\nscript:alert(1)", false],
    ["data:text/html,<script>alert(1)</script>", false],
    ["vbscript:msgbox", false],
    ["ftp://example.com", false],
    ["/relative/path", false],
    ["", false],
  ])("link %j → %s", (url, safe) => {
    expect(isSafeLinkUrl(url)).toBe(safe);
  });

  it.each([
    ["data:image/png;base64,AAAA", true],
    ["data:image/jpeg;base64,AAAA", true],
    ["https://cdn.example.com/x.png", true],
    ["data:text/html;base64,AAAA", false],
    ["javascript:alert(1)", false],
    ["file:///etc/passwd", false],
  ])("image %j → %s", (src, safe) => {
    expect(isSafeImageSrc(src)).toBe(safe);
  });

  it("keeps only the editor's own style properties", () => {
    expect(
      filterInlineStyle(
        "color: red; position: absolute; font-size: 14px; background-color: #fff; background-image: url(x.png); line-height: 2; text-align: center; behavior: url(x.htc)",
      ),
    ).toBe("color: red; background-color: rgb(255, 255, 255); font-size: 14px; line-height: 2; text-align: center;");
    expect(filterInlineStyle("font-family: 'Times New Roman', serif")).toMatch(/^font-family: ["']Times New Roman["'], serif;$/);
    expect(filterInlineStyle("")).toBe("");
  });
});

describe("editing helpers", () => {
  it.each([
    ["se", -500, 40],
    ["nw", 500, 40],
    ["se", 50, 250],
    ["sw", 50, 150],
    ["ne", 5000, 600],
  ] as const)("resizing from %s by %i px gives width %i, keeping the aspect ratio", (corner, delta, width) => {
    const size = resizedSize({ width: 200, height: 100 }, corner, delta, 600);
    expect(size).toEqual({ width, height: width / 2 });
  });

  it("reads colours for the picker and shows unknown line heights as 1.5", () => {
    expect(toHexColor("rgb(255, 0, 0)")).toBe("#ff0000");
    expect(toHexColor("#ABC")).toBe("#aabbcc");
    expect(toHexColor("inherit")).toBeNull();
    expect(lineHeightOption("2")).toBe("2");
    expect(lineHeightOption("1.4")).toBe("1.5");
    expect(fontFamilyOption('"Times New Roman", serif')).toBe("'Times New Roman', serif");
  });
});

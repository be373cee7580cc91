/**
 * Inline styles that outside HTML may keep: the formatting the editors write (colours, fonts,
 * alignment, indents, floated pictures) and nothing that takes an element out of the text's
 * flow, lays it over the page or makes it larger than its content.
 */

/** A number with an optional unit, as CSS writes it. */
const LENGTH = /^(\d+(?:\.\d+)?|\.\d+)(px|pt|em|rem|%)?$/;

/** Largest value of each unit; a bare number stands for itself (line heights) or must be 0. */
type Limits = Partial<Record<"px" | "pt" | "em" | "rem" | "%" | "", number>>;

function withinLimits(value: string, limits: Limits): boolean {
  const match = LENGTH.exec(value);
  if (!match) return false;
  const limit = limits[(match[2] ?? "") as keyof Limits];
  const amount = Number(match[1]);
  if (limit === undefined) return amount === 0;
  return amount <= limit;
}

const oneOf =
  (...words: string[]) =>
  (value: string) =>
    words.includes(value);

const wordsOf =
  (...words: string[]) =>
  (value: string) =>
    value.split(/\s+/).every((word) => words.includes(word));

const COLOUR = /^(#[0-9a-f]{3,8}|[a-z]+|(rgb|rgba|hsl|hsla)\([\d\s.,%/deg]+\))$/;
const FONT_FAMILY = /^[\w\s,'"-]{1,200}$/;

const FONT_SIZE_WORDS = ["xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "smaller", "larger"];
const FONT_SIZE: Limits = { px: 72, pt: 54, em: 4.5, rem: 4.5, "%": 450 };
const LINE_HEIGHT: Limits = { "": 3, px: 108, pt: 81, em: 3, rem: 3, "%": 300 };
const INDENT: Limits = { px: 400, pt: 300, em: 25, rem: 25 };
const MARGIN: Limits = { px: 24, pt: 18, em: 1.5, rem: 1.5 };

const isMargin = (value: string) => {
  const parts = value.split(/\s+/);
  return parts.length <= 4 && parts.every((part) => withinLimits(part, MARGIN));
};

const ALLOWED: Record<string, (value: string) => boolean> = {
  color: (value) => COLOUR.test(value),
  "background-color": (value) => COLOUR.test(value),
  "font-family": (value) => FONT_FAMILY.test(value),
  "font-size": (value) => FONT_SIZE_WORDS.includes(value) || withinLimits(value, FONT_SIZE),
  "font-weight": oneOf("normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"),
  "font-style": oneOf("normal", "italic", "oblique"),
  "line-height": (value) => value === "normal" || withinLimits(value, LINE_HEIGHT),
  "text-align": oneOf("left", "right", "center", "justify", "start", "end"),
  "text-decoration": wordsOf("none", "underline", "line-through", "overline"),
  "text-decoration-line": wordsOf("none", "underline", "line-through", "overline"),
  "white-space": oneOf("normal", "pre-wrap", "pre-line", "nowrap", "pre"),
  "vertical-align": oneOf("baseline", "sub", "super", "middle", "top", "bottom", "text-top", "text-bottom"),
  "padding-inline-start": (value) => withinLimits(value, INDENT),
  "padding-left": (value) => withinLimits(value, INDENT),
  float: oneOf("left", "right", "none"),
  display: oneOf("inline", "inline-block", "block"),
  "max-width": oneOf("100%"),
  margin: isMargin,
  "margin-top": isMargin,
  "margin-right": isMargin,
  "margin-bottom": isMargin,
  "margin-left": isMargin,
};

/** Escapes, comments, functions other than colours, and priorities never pass. */
const NEVER = /[\\<>@!]|\/\*|url\s*\(|expression\s*\(|var\s*\(|image-set|attr\s*\(/i;

/**
 * The declarations of an inline style that are on the allow-list with a value it accepts,
 * as "name: value;" pairs joined by blanks ("" when none are).
 */
export function allowedInlineStyle(style: string): string {
  const kept: string[] = [];
  for (const declaration of style.split(";")) {
    const colon = declaration.indexOf(":");
    if (colon < 0) continue;
    const name = declaration.slice(0, colon).trim().toLowerCase();
    const value = declaration
      .slice(colon + 1)
      .trim()
      .replace(/\s+/g, " ");
    if (!value || NEVER.test(value)) continue;
    if (Object.hasOwn(ALLOWED, name) && ALLOWED[name]!(value.toLowerCase())) kept.push(`${name}: ${value};`);
  }
  return kept.join(" ");
}

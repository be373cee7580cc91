/**
 * What outside content may carry into an editor: links only to web, mail and phone
 * addresses, images only as embedded pictures or web addresses, and inline styles only
 * with the properties the editors themselves write.
 */

export { isSafeLinkUrl } from "@/shared/kit/safeLinkUrl";

export const LINK_REFUSED_MESSAGE = "Only web (http, https), mail (mailto) and phone (tel) links are allowed.";

/** True for a data URL of an image or an http(s) address. */
export function isSafeImageSrc(src: string): boolean {
  const trimmed = src.trim();
  if (/^data:image\/[a-z0-9.+-]+[;,]/i.test(trimmed)) return true;
  try {
    const { protocol } = new URL(trimmed);
    return protocol === "http:" || protocol === "https:";
  } catch {
    return false;
  }
}

/** The inline style properties that the editors write themselves; nothing else is kept from outside HTML. */
export const EDITOR_STYLE_PROPERTIES = ["color", "background-color", "font-family", "font-size", "line-height", "text-align"] as const;

const unsafeValue = /url\s*\(|expression\s*\(|javascript:|[<>]|@import/i;

let scratch: HTMLElement | null = null;

/**
 * Keeps only the editor's own properties of a CSS declaration text, as the browser parses
 * them, and gives them back as "name: value;" pairs ("" when none survive).
 */
export function filterInlineStyle(cssText: string): string {
  if (!cssText.trim()) return "";
  scratch ??= document.createElement("span");
  scratch.style.cssText = cssText;
  const kept: string[] = [];
  for (const name of EDITOR_STYLE_PROPERTIES) {
    const value = scratch.style.getPropertyValue(name).trim();
    if (value && !unsafeValue.test(value)) kept.push(`${name}: ${value};`);
  }
  scratch.style.cssText = "";
  return kept.join(" ");
}

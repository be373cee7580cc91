import DOMPurify, { type DOMPurify as Purifier, type UponSanitizeAttributeHookEvent } from "dompurify";
import { allowedInlineStyle } from "./safeStyle";
import { isSafeLinkUrl } from "./safeLinkUrl";

/**
 * HTML elements only (no SVG or MathML), and no style sheets or forms: a description may
 * format its own text but may not restyle the page or post anywhere.
 */
const POLICY = { USE_PROFILES: { html: true }, FORBID_TAGS: ["style", "form"] };

/** Attributes that make the browser fetch a picture or a medium. */
const FETCHING_ATTRIBUTES = new Set(["src", "poster", "background"]);

/** The editors' theme classes; any other class could pull in the app's own layout classes. */
const THEME_CLASS = /^vx-rte-[a-z0-9-]+$/;

/** Embedded pictures, or files of this page's own scheme and host: nothing that tells an outside host who looks. */
export function isOwnImageSource(src: string): boolean {
  const trimmed = src.trim();
  if (/^data:image\/[a-z0-9.+-]+[;,]/i.test(trimmed)) return true;
  try {
    const address = new URL(trimmed, document.baseURI);
    // Compared by scheme and host: the desktop shell's own scheme has no web origin to compare.
    return address.protocol === window.location.protocol && address.host === window.location.host;
  } catch {
    return false;
  }
}

function filterAttribute(_node: Element, data: UponSanitizeAttributeHookEvent): void {
  const { attrName, attrValue } = data;
  if (attrName === "style") {
    data.attrValue = allowedInlineStyle(attrValue);
    data.keepAttr = data.attrValue !== "";
  } else if (attrName === "class") {
    data.attrValue = attrValue
      .split(/\s+/)
      .filter((name) => THEME_CLASS.test(name))
      .join(" ");
    data.keepAttr = data.attrValue !== "";
  } else if (attrName === "srcset" || (FETCHING_ATTRIBUTES.has(attrName) && !isOwnImageSource(attrValue))) {
    data.keepAttr = false;
  }
}

/** Pictures that lost their address go; links lead only to web, mail and phone addresses, outside the app. */
function finishElement(node: Element): void {
  if (node.tagName === "IMG" && !node.hasAttribute("src")) {
    node.remove();
    return;
  }
  if (node.tagName !== "A" && node.tagName !== "AREA") return;
  const href = node.getAttribute("href");
  if (href !== null && isSafeLinkUrl(href)) {
    node.setAttribute("target", "_blank");
    node.setAttribute("rel", "noopener noreferrer");
  } else {
    node.removeAttribute("href");
    node.removeAttribute("target");
  }
}

let purifier: Purifier | null = null;

/** A purifier of its own, so that its hooks never touch another user of the library. */
function ownPurifier(): Purifier {
  if (purifier) return purifier;
  purifier = DOMPurify(window);
  purifier.addHook("uponSanitizeAttribute", filterAttribute);
  purifier.addHook("afterSanitizeAttributes", finishElement);
  return purifier;
}

/**
 * Outside HTML (descriptions, notes, mail) without scripts, event handlers, script addresses,
 * styles beyond the editors' formatting, outside pictures, or links that stay in the app.
 */
export const sanitizeHtml = (html: string): string => ownPurifier().sanitize(html, POLICY);

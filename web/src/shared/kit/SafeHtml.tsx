import DOMPurify from "dompurify";
import { useMemo, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";

/**
 * HTML elements only (no SVG or MathML), and no style sheets or forms: a description may
 * format its own text but may not restyle the page or post anywhere.
 */
const POLICY = { USE_PROFILES: { html: true }, FORBID_TAGS: ["style", "form"] };

/** Outside HTML (descriptions, notes, mail) without scripts, event handlers or script addresses. */
export const sanitizeHtml = (html: string): string => DOMPurify.sanitize(html, POLICY);

/** Sanitised HTML that shows no text and no picture (an editor's empty paragraph, say); parsed inert. */
function showsNothing(cleanHtml: string): boolean {
  const template = document.createElement("template");
  template.innerHTML = cleanHtml;
  return !template.content.textContent?.trim() && !template.content.querySelector("img");
}

/** True when the HTML is missing or would show nothing. */
export const isBlankHtml = (html: string | null | undefined): boolean => !html || showsNothing(sanitizeHtml(html));

export type SafeHtmlProps = {
  html: string | null | undefined;
  /** Shown instead when the HTML is empty or blank. */
  fallback?: ReactNode;
  className?: string;
};

/** The one way the client shows HTML it did not write itself: sanitised, in a block of its own. */
export function SafeHtml({ html, fallback = null, className }: SafeHtmlProps) {
  const clean = useMemo(() => (html ? sanitizeHtml(html) : ""), [html]);
  if (!clean || showsNothing(clean)) return <>{fallback}</>;
  return <div className={mergeClassNames("vx-safe-html break-words", className)} dangerouslySetInnerHTML={{ __html: clean }} />;
}

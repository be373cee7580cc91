import { useMemo, type MouseEvent, type ReactNode } from "react";
import { isDesktopShell, openerService } from "@/core/desktop";
import { mergeClassNames } from "@/core/theme";
import { sanitizeHtml } from "./sanitizeHtml";
import "./safeHtml.css";

export { sanitizeHtml } from "./sanitizeHtml";

/** Sanitised HTML that shows no text and no picture (an editor's empty paragraph, say); parsed inert. */
function showsNothing(cleanHtml: string): boolean {
  const template = document.createElement("template");
  template.innerHTML = cleanHtml;
  return !template.content.textContent?.trim() && !template.content.querySelector("img");
}

/** True when the HTML is missing or would show nothing. */
export const isBlankHtml = (html: string | null | undefined): boolean => !html || showsNothing(sanitizeHtml(html));

/**
 * In the desktop shell a link of the HTML goes to the system's browser instead of replacing the app;
 * a browser opens it in a new tab by itself (the sanitiser gave it a blank target without an opener).
 */
function openLinksOutside(event: MouseEvent<HTMLDivElement>): void {
  if (!isDesktopShell || !(event.target instanceof Element)) return;
  const link = event.target.closest<HTMLAnchorElement | HTMLAreaElement>("a[href], area[href]");
  if (!link || !event.currentTarget.contains(link)) return;
  event.preventDefault();
  openerService.openUrl(link.href).catch((error: unknown) => console.error("Could not open the link:", error));
}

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
  return (
    // A link opened by keyboard fires the same click.
    <div className={mergeClassNames("vx-safe-html break-words", className)} onClick={openLinksOutside} dangerouslySetInnerHTML={{ __html: clean }} />
  );
}

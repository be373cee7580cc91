import { useCallback, useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { isBlankHtml, SafeHtml } from "@/shared/kit";
import type { EventLineItem } from "./quotationFormState";

/** The card closes this long after the pointer has left both the name and the card. */
export const DESCRIPTION_CLOSE_DELAY_MS = 160;

/** The text of HTML without its tags; parsed inert, never run. */
const plainText = (html: string) => new DOMParser().parseFromString(html, "text/html").body.textContent?.trim() ?? "";

/** The code's name; without one, the description's first 60 characters of text, or "—". */
export function lineItemLabel(line: EventLineItem): string {
  const code = line.productCode?.productCode?.trim();
  if (code) return code;
  return plainText(line.description ?? "").slice(0, 60) || "—";
}

type Place = { top: number; left: number };

/** The line's name; hovering it shows the enquiry's description in a card at its right. */
export function LineItemName({ line }: { line: EventLineItem }) {
  const nameRef = useRef<HTMLSpanElement | null>(null);
  const closeTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const [place, setPlace] = useState<Place | null>(null);
  const hasDescription = !isBlankHtml(line.description);

  const measure = useCallback(() => {
    const box = nameRef.current?.getBoundingClientRect();
    if (box) setPlace({ top: box.top, left: box.right + 8 });
  }, []);
  const keepOpen = () => {
    clearTimeout(closeTimer.current);
    measure();
  };
  const closeSoon = () => {
    clearTimeout(closeTimer.current);
    closeTimer.current = setTimeout(() => setPlace(null), DESCRIPTION_CLOSE_DELAY_MS);
  };

  const open = place !== null;
  useEffect(() => {
    if (!open) return;
    // Follows the name when the form or the window scrolls or resizes.
    window.addEventListener("scroll", measure, true);
    window.addEventListener("resize", measure);
    return () => {
      window.removeEventListener("scroll", measure, true);
      window.removeEventListener("resize", measure);
    };
  }, [open, measure]);
  useEffect(() => () => clearTimeout(closeTimer.current), []);

  const label = lineItemLabel(line);
  if (!hasDescription) return <span className="font-medium">{label}</span>;
  return (
    <>
      <span
        ref={nameRef}
        className="cursor-help font-medium underline decoration-dotted underline-offset-4"
        onMouseEnter={keepOpen}
        onMouseLeave={closeSoon}
      >
        {label}
      </span>
      {place
        ? createPortal(
            <div
              role="dialog"
              aria-label="Enquiry Description"
              style={{ top: place.top, left: place.left }}
              className="fixed z-[1000] flex max-h-72 w-80 flex-col gap-1 overflow-y-auto overscroll-contain rounded-xl border border-border bg-surface p-3 text-sm shadow-lg"
              onMouseEnter={keepOpen}
              onMouseLeave={closeSoon}
              onWheel={(event) => event.stopPropagation()}
            >
              <span className="text-xs font-semibold text-muted">Enquiry Description</span>
              <span className="font-medium">{line.productCode?.productCode || "—"}</span>
              <SafeHtml html={line.description} />
            </div>,
            document.body,
          )
        : null}
    </>
  );
}

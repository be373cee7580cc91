import { Info } from "lucide-react";
import { useEffect, useRef, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useHoverCard, type HoverCardTiming } from "@/shared/kit/useHoverCard";

export type HoverCardProps = HoverCardTiming & {
  /** Accessible name of the trigger and the card. */
  label: string;
  /** Runs each time the card opens. */
  onOpen?: () => void;
  children: ReactNode;
};

/** An info icon that shows a card beside it while the pointer or focus rests on either. */
export function HoverCard({ label, onOpen, children, ...timing }: HoverCardProps) {
  const anchor = useRef<HTMLSpanElement | null>(null);
  const { place, enter, leave, close } = useHoverCard(timing, anchor);
  const isOpen = place !== null;
  const opened = useRef(onOpen);
  useEffect(() => {
    opened.current = onOpen;
  });
  useEffect(() => {
    if (isOpen) opened.current?.();
  }, [isOpen]);

  return (
    <>
      <span
        ref={anchor}
        role="button"
        tabIndex={0}
        aria-label={label}
        aria-expanded={isOpen}
        className="inline-flex shrink-0 cursor-pointer text-muted hover:text-foreground"
        onMouseEnter={enter}
        onMouseLeave={leave}
        onFocus={enter}
        onBlur={leave}
        onKeyDown={(event) => event.key === "Escape" && close()}
      >
        <Info className="size-3.5" aria-hidden />
      </span>
      {place
        ? createPortal(
            <div
              role="dialog"
              aria-label={label}
              style={{ top: place.top, left: place.left }}
              className="fixed z-[60] w-80 max-w-[90vw] rounded-xl border border-border bg-overlay p-3 text-sm shadow-lg"
              onMouseEnter={enter}
              onMouseLeave={leave}
              onFocus={enter}
              onBlur={leave}
            >
              {children}
            </div>,
            document.body,
          )
        : null}
    </>
  );
}

import type { AmountLine } from "@vornhal/model/records/enquiryAmounts";
import { Info } from "lucide-react";
import { useState } from "react";
import { lineAmountTexts } from "./lineAmounts";

/** A product line's amounts, shown while the pointer or the focus is on the info button. */
export function PriceTooltip({ line }: { line: AmountLine }) {
  const [open, setOpen] = useState(false);
  return (
    <span className="relative inline-flex" onMouseEnter={() => setOpen(true)} onMouseLeave={() => setOpen(false)}>
      <button type="button" aria-label="Line amounts" className="text-muted" onFocus={() => setOpen(true)} onBlur={() => setOpen(false)}>
        <Info className="size-4" aria-hidden />
      </button>
      {open ? (
        <span
          role="tooltip"
          className="absolute right-0 top-6 z-20 flex w-64 flex-col rounded-lg border border-border bg-overlay p-2 text-xs shadow-lg"
        >
          {lineAmountTexts(line).map((text) => (
            <span key={text}>{text}</span>
          ))}
        </span>
      ) : null}
    </span>
  );
}

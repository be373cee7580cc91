import { Tooltip } from "@heroui/react";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { copyWithToast } from "./copyToClipboard";
import type { TooltipPlacement } from "./TruncatedTooltip";

export type CopyTooltipProps = { children: ReactNode; side?: TooltipPlacement; copyText: string; className?: string };

/** Click-to-copy: a click on the child or its "Click to Copy" tooltip copies `copyText`. */
export function CopyTooltip({ children, side = "top", copyText, className }: CopyTooltipProps) {
  const copy = () => void copyWithToast(copyText);
  return (
    <Tooltip delay={300}>
      <Tooltip.Trigger
        className={mergeClassNames("cursor-copy rounded text-left hover:bg-default/60", className)}
        onClick={(event) => {
          event.currentTarget.blur();
          copy();
        }}
        onKeyDown={(event) => {
          if (event.key !== "Enter" && event.key !== " ") return;
          event.preventDefault();
          copy();
        }}
      >
        {children}
      </Tooltip.Trigger>
      <Tooltip.Content placement={side}>
        <span role="button" tabIndex={-1} className="cursor-copy" onClick={copy}>
          Click to Copy
        </span>
      </Tooltip.Content>
    </Tooltip>
  );
}

/** The kit's name for the copy tooltip. */
export const copyTooltip = CopyTooltip;

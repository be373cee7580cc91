import { Tooltip } from "@heroui/react";
import { mergeClassNames } from "@/core/theme";

export type TooltipPlacement = "top" | "bottom" | "left" | "right";

/** Cuts a text after `max` characters ("…"), and shows the whole text in a tooltip. */
export function truncateText(text: string | null | undefined, max: number): { shown: string; truncated: boolean } {
  const trimmed = (text ?? "").trim();
  if (!trimmed) return { shown: "—", truncated: false };
  if (trimmed.length <= max) return { shown: trimmed, truncated: false };
  return { shown: `${trimmed.slice(0, max)}…`, truncated: true };
}

export function TruncatedTooltip({
  text,
  max = 30,
  placement = "top",
  className,
}: {
  text: string | null | undefined;
  max?: number;
  placement?: TooltipPlacement;
  className?: string;
}) {
  const { shown, truncated } = truncateText(text, max);
  if (!truncated) return <span className={className}>{shown}</span>;
  return (
    <Tooltip delay={0} closeDelay={0}>
      <Tooltip.Trigger className={mergeClassNames("cursor-default text-left", className)}>{shown}</Tooltip.Trigger>
      <Tooltip.Content placement={placement} className="max-w-[22rem] whitespace-normal break-words">
        {text?.trim()}
      </Tooltip.Content>
    </Tooltip>
  );
}

import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";

/** The colours a sourcing chip comes in. */
export type ChipColor = "default" | "accent" | "success" | "warning" | "danger";

const colorClass: Readonly<Record<ChipColor, string>> = {
  default: "bg-default",
  accent: "bg-accent/15 text-accent",
  success: "bg-success/15 text-success",
  warning: "bg-warning/15 text-warning",
  danger: "bg-danger/15 text-danger",
};

export type StatusChipProps = { color: ChipColor; children: ReactNode; className?: string };

/** A small rounded label in one of the sourcing colours. */
export function StatusChip({ color, children, className }: StatusChipProps) {
  return (
    <span
      data-color={color}
      className={mergeClassNames("inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-xs font-medium", colorClass[color], className)}
    >
      {children}
    </span>
  );
}

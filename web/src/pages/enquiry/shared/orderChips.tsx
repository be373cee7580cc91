const tones = {
  success: "bg-success/15 text-success",
  warning: "bg-warning/20 text-warning",
  danger: "bg-danger/15 text-danger",
  accent: "bg-accent/15 text-accent",
  default: "bg-default text-foreground",
} as const;

export type ChipTone = keyof typeof tones;

/** A small rounded label in a status colour. */
export function StatusChip({ tone, children }: { tone: ChipTone; children: string }) {
  return <span className={`rounded-full px-2 py-0.5 text-xs ${tones[tone]}`}>{children}</span>;
}

/** Approved green, rejected red, pending amber. */
export const approvalTone = (status: string | undefined): ChipTone =>
  status === "approved" ? "success" : status === "rejected" ? "danger" : status === "pending" ? "warning" : "default";

const chips: Record<string, { label: string; className: string }> = {
  partiallyArrived: { label: "Partially arrived", className: "bg-warning/20 text-warning-foreground" },
  sent: { label: "Sent", className: "bg-accent/20 text-accent" },
};

/** An order's status: "Partially arrived" and "Sent" in their colours, any other value as it comes. */
export function PoStatusChip({ status }: { status: string | undefined }) {
  if (!status) return <>—</>;
  const chip = chips[status] ?? { label: status, className: "bg-default" };
  return <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${chip.className}`}>{chip.label}</span>;
}

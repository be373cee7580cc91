export type StatusTone = "success" | "danger" | "warning" | "primary" | "secondary" | "default";

/** Labels and tones of the staff pages' statuses. */
export const attendanceStatusMeta: Readonly<Record<string, { label: string; tone: StatusTone }>> = {
  present: { label: "Present", tone: "success" },
  absent: { label: "Absent", tone: "danger" },
  on_leave: { label: "On Leave", tone: "primary" },
  half_day: { label: "Half Day", tone: "warning" },
  holiday: { label: "Holiday", tone: "secondary" },
  weekend: { label: "Weekend", tone: "default" },
  pending: { label: "Pending", tone: "warning" },
  approved: { label: "Approved", tone: "success" },
  rejected: { label: "Rejected", tone: "danger" },
  cancelled: { label: "Cancelled", tone: "default" },
  paid: { label: "Paid", tone: "success" },
  open: { label: "Open", tone: "primary" },
  settled: { label: "Settled", tone: "success" },
  returned: { label: "Returned", tone: "default" },
  available: { label: "Available", tone: "success" },
  used: { label: "Used", tone: "default" },
  expired: { label: "Expired", tone: "danger" },
};

export const toneTextClass: Readonly<Record<StatusTone, string>> = {
  success: "text-success",
  danger: "text-danger",
  warning: "text-warning",
  primary: "text-accent",
  secondary: "text-secondary",
  default: "text-muted",
};

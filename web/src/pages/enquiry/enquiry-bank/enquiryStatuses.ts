/** The statuses the bank filters by, with their labels; "" is every status. */
export const enquiryStatusOptions = [
  { value: "", label: "All" },
  { value: "pending", label: "Pending" },
  { value: "submitted", label: "Submitted" },
  { value: "regret", label: "Regret" },
  { value: "lost", label: "Lost" },
  { value: "poArrived", label: "PO Arrived" },
] as const;

export const statusLabel = (status: string | undefined) => enquiryStatusOptions.find((option) => option.value === (status ?? ""))?.label ?? status ?? "";

/** A status as the table shows it: its first letter in upper case. */
export const capitalised = (text: string | undefined) => (text ? text.charAt(0).toUpperCase() + text.slice(1) : "");

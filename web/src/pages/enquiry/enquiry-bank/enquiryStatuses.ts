import { enquiryStatusLabels } from "@/features/sales/enquiryStatusLabel";

/** The statuses the bank filters by, with their labels; "" is every status. */
export const enquiryStatusOptions = [
  { value: "", label: "All" },
  ...(["pending", "submitted", "regret", "lost", "poArrived"] as const).map((value) => ({ value, label: enquiryStatusLabels[value]! })),
];

export const statusLabel = (status: string | undefined) =>
  enquiryStatusOptions.find((option) => option.value === (status ?? ""))?.label ?? status ?? "";

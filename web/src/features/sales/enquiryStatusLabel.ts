/** The enquiry states as every page names them. */
export const enquiryStatusLabels: Readonly<Record<string, string>> = {
  pending: "Pending",
  submitted: "Submitted",
  regret: "Regret",
  lost: "Lost",
  poArrived: "PO Arrived",
};

/** An enquiry state as shown: its name ("poArrived" → "PO Arrived"), else the state with its first letter in upper case. */
export function enquiryStatusLabel(status: string | null | undefined): string {
  if (!status) return "";
  return enquiryStatusLabels[status] ?? status.charAt(0).toUpperCase() + status.slice(1);
}

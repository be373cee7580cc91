import type { PurchaseOrderStatus } from "@vornhal/model/records/purchaseOrderRecords";
import type { ChipColor } from "@/shared/kit/StatusChip";

export type PurchaseOrderStatusDisplay = { label: string; color: ChipColor; listTextClass: string };

/** How each status reads: its label, the chip's colour and the text colour of list cells. */
export const purchaseOrderStatusDisplay: Readonly<Record<PurchaseOrderStatus, PurchaseOrderStatusDisplay>> = {
  draft: { label: "Draft", color: "default", listTextClass: "text-slate-600" },
  sent: { label: "Sent", color: "accent", listTextClass: "text-blue-600" },
  partiallyArrived: { label: "Partially Arrived", color: "warning", listTextClass: "text-amber-600" },
  arrived: { label: "Arrived", color: "success", listTextClass: "text-emerald-600" },
  cancelled: { label: "Cancelled", color: "danger", listTextClass: "text-rose-600" },
};

/** The display of a status; one the table does not know shows as its raw value in the default colours. */
export function purchaseOrderStatusOf(status: string | null | undefined): PurchaseOrderStatusDisplay {
  if (status && Object.hasOwn(purchaseOrderStatusDisplay, status)) return purchaseOrderStatusDisplay[status as PurchaseOrderStatus];
  return { label: status ?? "", color: "default", listTextClass: "text-slate-600" };
}

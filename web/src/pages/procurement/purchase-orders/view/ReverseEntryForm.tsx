import type { PurchaseOrderArrivalLines } from "@vornhal/model/records";
import type { ModalResolve } from "@/core/modals";
import { NotYetAvailableModal } from "./NotYetAvailableModal";

export type ReverseEntryFormProps = {
  /** The reply of `inventory/arrival/reversible-po-lines`. */
  po: PurchaseOrderArrivalLines;
  /** Resolves true after a successful submission. */
  res: ModalResolve<boolean>;
};

/** Returns received goods of a purchase order to the supplier, as a reverse arrival pending approval. */
export function ReverseEntryForm({ res }: ReverseEntryFormProps) {
  return <NotYetAvailableModal title="Reverse Entry — Return to Supplier" onClose={() => res(undefined)} />;
}

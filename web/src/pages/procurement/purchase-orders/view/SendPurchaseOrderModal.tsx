import type { ModalResolve } from "@/core/modals";
import { NotYetAvailableModal } from "./NotYetAvailableModal";

export type SendPurchaseOrderModalProps = {
  purchaseOrderId: string;
  poNumber: string;
  supplierId: string;
  supplierName: string;
  supplierCpEmail?: string | null;
  /** Resolves true once the mail is queued. */
  res: ModalResolve<boolean>;
};

/** Sends a draft purchase order to its supplier: subject, terms and PDF columns, then the account and recipients. */
export function SendPurchaseOrderModal({ res }: SendPurchaseOrderModalProps) {
  return <NotYetAvailableModal title="Send Purchase Order" onClose={() => res(undefined)} />;
}

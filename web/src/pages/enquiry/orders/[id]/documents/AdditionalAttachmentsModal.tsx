import { useMemo } from "react";
import type { ModalResolve } from "@/core/modals";
import { OrderFilesModal } from "./OrderFilesModal";
import { additionalFileRequests } from "./orderFileRequests";

export type AdditionalAttachmentsModalProps = { orderId: string; canAdd: boolean; canRemove: boolean; res: ModalResolve };

/** "Additional Attachments": the order's own files, added and removed by those with the rights to. */
export function AdditionalAttachmentsModal({ orderId, canAdd, canRemove, res }: AdditionalAttachmentsModalProps) {
  const requests = useMemo(() => additionalFileRequests(orderId, { canAdd, canRemove }), [orderId, canAdd, canRemove]);
  return (
    <OrderFilesModal
      orderId={orderId}
      title="Additional Attachments"
      subtitle="Files attached to this order after conversion"
      noFilesText="No additional attachments yet."
      requests={requests}
      res={res}
    />
  );
}

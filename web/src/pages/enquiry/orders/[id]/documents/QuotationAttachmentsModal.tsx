import { useMemo } from "react";
import type { ModalResolve } from "@/core/modals";
import { OrderFilesModal } from "./OrderFilesModal";
import { quotationFileRequests } from "./orderFileRequests";

/** "Quotation Attachments": the files sent with the original offer, to view. */
export function QuotationAttachmentsModal({ orderId, res }: { orderId: string; res: ModalResolve }) {
  const requests = useMemo(() => quotationFileRequests(orderId), [orderId]);
  return (
    <OrderFilesModal
      orderId={orderId}
      title="Quotation Attachments"
      subtitle="Files sent with the original quotation offer"
      noFilesText="No attachments were sent with this quotation."
      requests={requests}
      res={res}
    />
  );
}

import { showModalImperative } from "@/core/modals";
import { adminOr } from "@/core/routes";
import { MailSendPage, type MailSendPageConfig } from "@/shared/mailSendPage";
import { usePerm } from "@/shared/permissions";
import { DeliveryReceiptSendModal } from "./DeliveryReceiptSendModal";
import { receiptColumns } from "./receiptColumns";
import { receiptListRequest } from "@vornhal/model/requests";
import type { ReceiptRow } from "./receiptRequests";

const maySendReceipts = adminOr("delivery.sendReciptToCustomer");

const openRow = (row: ReceiptRow, leave: () => void) =>
  void showModalImperative((res) => <DeliveryReceiptSendModal row={row} close={() => res()} onSent={leave} onIgnored={leave} />, { size: "2xl" });

/** Approved deliveries whose receipt has not been mailed to the customer yet. */
export default function SendDeliveryReceiptPage() {
  const config: MailSendPageConfig<ReceiptRow> = {
    title: "Send Delivery Receipts",
    subtitle: "Email approved receipts to the customer's contact person",
    tableId: "delivery-send-receipt-table",
    permitted: maySendReceipts(usePerm() ?? {}),
    deniedText: "You do not have permission to send delivery receipts.",
    automationFlag: "autoSendDeliveryReceiptOnApproval",
    notice: {
      title: "Delivery receipts are automated",
      message: "Delivery receipts are emailed to the customer automatically as soon as a delivery is approved, so manual sending is turned off.",
    },
    listRequest: receiptListRequest,
    failureMessage: "Failed to load delivery receipts",
    emptyMessage: "No delivery receipts pending send.",
    withEnquiryNo: false,
    columns: receiptColumns,
    openRow,
  };
  return <MailSendPage config={config} />;
}

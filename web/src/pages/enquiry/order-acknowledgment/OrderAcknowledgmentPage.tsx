import { showModalImperative } from "@/core/modals";
import { adminOr } from "@/core/routes";
import { MailSendPage, type MailSendPageConfig } from "@/shared/mailSendPage";
import { usePerm } from "@/shared/permissions";
import { acknowledgmentColumns } from "./acknowledgmentColumns";
import { acknowledgmentListRequest } from "@vornhal/model/requests";
import type { AcknowledgmentRow } from "./acknowledgmentRequests";
import { OrderAcknowledgmentSendModal } from "./OrderAcknowledgmentSendModal";

const mayAcknowledge = adminOr("sales.sendOrderAcknowledgment");

const openRow = (row: AcknowledgmentRow, leave: () => void) =>
  void showModalImperative((res) => <OrderAcknowledgmentSendModal row={row} close={() => res()} onSent={leave} onIgnored={leave} />, { size: "2xl" });

/** Orders still awaiting their one-time acknowledgment mail. */
export default function OrderAcknowledgmentPage() {
  const config: MailSendPageConfig<AcknowledgmentRow> = {
    title: "Order Acknowledgments",
    subtitle: "Thank customers for their order — a one-time courtesy mail",
    tableId: "order-acknowledgment-table",
    permitted: mayAcknowledge(usePerm() ?? {}),
    deniedText: "You do not have permission to send order acknowledgments.",
    automationFlag: "autoSendOrderAcknowledgment",
    notice: {
      title: "Order acknowledgments are automated",
      message:
        "Order acknowledgments are emailed to the customer automatically the moment an enquiry is converted into an order, so manual sending is turned off.",
    },
    listRequest: acknowledgmentListRequest,
    failureMessage: "Failed to load orders",
    emptyMessage: "No orders awaiting acknowledgment.",
    withEnquiryNo: true,
    columns: acknowledgmentColumns,
    openRow,
  };
  return <MailSendPage config={config} />;
}

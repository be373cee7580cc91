import { useState } from "react";
import { formatDateShortYear, MISSING } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { underLoader } from "@/core/loader";
import { confirmAndIgnore, firstSendingAccount, reportOutcome } from "@/shared/mailSendPage";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { InfoCard, Tag } from "@/features/sales/InfoCard";
import { contactName, type AcknowledgedOrder } from "./acknowledgedOrder";
import { AcknowledgmentProductsTable } from "./AcknowledgmentProductsTable";
import { enqueueAcknowledgment, ignoreAcknowledgment, type AcknowledgmentRow } from "./acknowledgmentRequests";
import { useAcknowledgedOrder } from "./useAcknowledgedOrder";

export type OrderAcknowledgmentSendModalProps = { row: AcknowledgmentRow; close: () => void; onSent: () => void; onIgnored: () => void };

const NO_ACCOUNT = "No email account is allowed for order-acknowledgment sends. Configure the email policy in Firm Customisation first.";

/** Queues the acknowledgment from the first account the policy allows; false when nothing was queued. */
async function sendAcknowledgment(orderId: string): Promise<boolean> {
  return underLoader("Sending acknowledgment…", async () => {
    const account = await firstSendingAccount("orderAcknowledgmentSend");
    if (!account.ok) {
      showToast(account.message || "Failed to send acknowledgment", { variant: "danger" });
      return false;
    }
    if (!account.accountId) {
      showToast(NO_ACCOUNT, { variant: "danger" });
      return false;
    }
    return reportOutcome(enqueueAcknowledgment(orderId, account.accountId), {
      success: "Acknowledgment queued for sending",
      failure: "Failed to send acknowledgment",
    });
  });
}

function OrderDetails({ order, row }: { order: AcknowledgedOrder; row: AcknowledgmentRow }) {
  const contact = order.idOfContactPerson;
  return (
    <div className="grid grid-cols-1 gap-3 md:grid-cols-2">
      <InfoCard
        title="Customer"
        rows={[
          { label: "Name", value: order.idOfCustomer?.customerName || row.customerName },
          { label: "GST", value: order.idOfCustomer?.gstNumber },
        ]}
      />
      <InfoCard
        title="Contact Person"
        rows={[
          { label: "Name", value: contactName(contact) || row.contactPerson?.name },
          ...(contact?.email ? [{ label: "Email", value: contact.email }] : []),
          ...(contact?.phoneNumber ? [{ label: "Phone", value: contact.phoneNumber }] : []),
        ]}
      />
      <InfoCard
        title="Order Info"
        rows={[
          { label: "Enquiry Ref", value: order.enquiryNo || row.enquiryNo },
          { label: "Order Date", value: formatDateShortYear(order.createdAt ?? row.orderDate) },
        ]}
      />
      <InfoCard
        title="Purchase Order"
        rows={[
          { label: "PO Number", value: order.po?.poNumber || row.poNumber },
          { label: "PO Date", value: formatDateShortYear(order.po?.poDate ?? row.poDate) },
        ]}
      />
    </div>
  );
}

/** One order's acknowledgment: its details, then send it or mark it ignored. */
export function OrderAcknowledgmentSendModal({ row, close, onSent, onIgnored }: OrderAcknowledgmentSendModalProps) {
  const state = useAcknowledgedOrder(row._id);
  const [busy, setBusy] = useState(false);

  const run = async (action: () => Promise<boolean>, done: () => void) => {
    setBusy(true);
    const finished = await action();
    setBusy(false);
    if (!finished) return;
    done();
    close();
  };
  const ignore = () =>
    confirmAndIgnore({
      title: "Ignore acknowledgment",
      message: "No mail will be sent. This order will be marked as acknowledged (ignored) and leave the list. This can't be undone.",
      loader: "Ignoring…",
      ignore: () => ignoreAcknowledgment(row._id),
      success: "Order acknowledgment ignored",
      failure: "Failed to ignore",
    });

  if (state.status !== "loaded") {
    const text = state.status === "loading" ? "Loading…" : state.status === "missing" ? "Order not found" : state.message;
    return (
      <div className="flex flex-col gap-4 p-6">
        <p className={state.status === "failed" ? "text-center text-danger" : "text-center text-muted"}>{text}</p>
        {state.status === "loading" ? null : <CloseFooter onClose={close} />}
      </div>
    );
  }
  const { order } = state;
  const enquiryNo = order.enquiryNo || row.enquiryNo;
  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="flex flex-wrap items-center gap-2 text-lg font-semibold">
            {order.idOfCustomer?.customerName || row.customerName || MISSING}
            {order.currentStatus ? <Tag tone="accent">{order.currentStatus}</Tag> : null}
          </h2>
          <p className="text-sm text-muted">Send order acknowledgment{enquiryNo ? ` · ${enquiryNo}` : ""}</p>
        </div>
        <ActionMenu
          label="Acknowledgment actions"
          groups={[
            {
              id: "actions",
              inline: true,
              entries: [
                { id: "open", title: "Open Order", description: "Go to this order's page" },
                { id: "ignore", title: "Ignore", description: "Skip the mail, mark as ignored", danger: true, disabled: busy },
              ],
            },
          ]}
          onAction={(entry) => {
            if (entry.id === "open") window.location.assign(`/enquiry/orders/${row._id}`);
            else void run(ignore, onIgnored);
          }}
        />
      </header>
      <OrderDetails order={order} row={row} />
      <h3 className="font-semibold">Products ({order.products?.length ?? 0})</h3>
      <AcknowledgmentProductsTable orderId={row._id} lines={order.products ?? []} />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={close}>
          Close
        </Button>
        <Button isDisabled={busy} onPress={() => void run(() => sendAcknowledgment(row._id), onSent)}>
          Send Acknowledgment
        </Button>
      </div>
    </div>
  );
}

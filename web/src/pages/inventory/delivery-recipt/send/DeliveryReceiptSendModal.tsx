import { useState } from "react";
import { closeAllModalsAndNavigate, showModalImperative } from "@/core/modals";
import { Button } from "@/shared/kit";
import { formatDateShortYear, formatDateTimeShortYear } from "@/shared/format";
import { confirmAndIgnore } from "@/shared/mailSendPage";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { InfoCard, Tag, type InfoRow } from "@/features/sales/InfoCard";
import { ReceiptFilesModal } from "./ReceiptFilesModal";
import { ReceiptProductsTable } from "./ReceiptProductsTable";
import { ignoreReceipt, type ReceiptFile, type ReceiptRow } from "./receiptRequests";
import { sendReceipt } from "./sendReceipt";

export type DeliveryReceiptSendModalProps = { row: ReceiptRow; close: () => void; onSent: () => void; onIgnored: () => void };

function FilesLink({ title, row, files }: { title: string; row: ReceiptRow; files: ReceiptFile[] }) {
  if (files.length === 0) return <>None</>;
  const open = () =>
    void showModalImperative((res) => <ReceiptFilesModal title={title} deliveryId={row._id} files={files} close={() => res()} />, { size: "xl" });
  return (
    <button type="button" className="text-accent hover:underline" onClick={open}>
      View {files.length} file(s)
    </button>
  );
}

function deliveryRows(row: ReceiptRow): InfoRow[] {
  const rows: InfoRow[] = [
    { label: "Delivered By", value: row.deliveredBy?.name },
    { label: "Created", value: formatDateTimeShortYear(row.createdAt) },
  ];
  if (row.deliveryDate) rows.push({ label: "Delivery Date", value: formatDateShortYear(row.deliveryDate) });
  if (row.approvedBy?.name) rows.push({ label: "Approved By", value: row.approvedBy.name });
  rows.push({ label: "Attachments", value: <FilesLink title="Delivery Attachments" row={row} files={row.attachments ?? []} /> });
  if (row.hasPoArrived) rows.push({ label: "PO Documents", value: <FilesLink title="PO Documents" row={row} files={row.poDocuments ?? []} /> });
  return rows;
}

/** One approved delivery's receipt, built from its row: send it to the customer or mark it ignored. */
export function DeliveryReceiptSendModal({ row, close, onSent, onIgnored }: DeliveryReceiptSendModalProps) {
  const [sending, setSending] = useState(false);
  const send = async () => {
    setSending(true);
    const sent = await sendReceipt(row._id);
    setSending(false);
    if (!sent) return;
    onSent();
    close();
  };
  const ignore = async () => {
    const ignored = await confirmAndIgnore({
      title: "Ignore this delivery receipt?",
      message: "No mail will be sent. The receipt will be marked as ignored and stop showing up in this list. This can't be undone.",
      ignore: () => ignoreReceipt(row._id),
      success: "Receipt marked as ignored",
      failure: "Failed to ignore receipt",
    });
    if (!ignored) return;
    onIgnored();
    close();
  };
  const products = row.products ?? [];
  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="flex flex-wrap items-center gap-2 text-lg font-semibold">
            Send Delivery Receipt <Tag tone="success">approved</Tag>
          </h2>
          <p className="text-sm text-muted">
            {row.customerName || "—"} · {formatDateShortYear(row.createdAt)}
          </p>
        </div>
        <ActionMenu
          label="Receipt actions"
          groups={[
            {
              id: "actions",
              inline: true,
              entries: [
                { id: "open", title: "Open Order", description: "Go to the underlying order", disabled: !row.orderId },
                {
                  id: "ignore",
                  title: "Ignore Sending The Receipt",
                  description: "Skip the mail and remove from list",
                  danger: true,
                  disabled: sending,
                },
              ],
            },
          ]}
          onAction={(entry) => {
            if (entry.id === "open") closeAllModalsAndNavigate(`/enquiry/orders/${row.orderId}`);
            else void ignore();
          }}
        />
      </header>
      <div className="grid grid-cols-1 gap-3 md:grid-cols-2">
        <InfoCard
          title="Order Details"
          rows={[
            { label: "Customer", value: row.customerName },
            { label: "Contact Person", value: row.contactPerson?.name },
            { label: "PO Date", value: formatDateShortYear(row.poDate) },
            { label: "PO No", value: row.poNumber },
          ]}
        />
        <InfoCard title="Delivery Details" rows={deliveryRows(row)} />
      </div>
      <h3 className="font-semibold">Products Delivered ({products.length})</h3>
      <ReceiptProductsTable deliveryId={row._id} products={products} />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={close}>
          Close
        </Button>
        <Button isDisabled={sending} onPress={() => void send()}>
          {sending ? "Sending…" : "Send Receipt"}
        </Button>
      </div>
    </div>
  );
}

import { useEffect, useMemo, useState } from "react";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { FileDropList } from "@/shared/files";
import { DayField, TextField } from "@/shared/forms";
import { Button, CenteredLoader, ConfirmDialog, showToast } from "@/shared/kit";
import { hasPermission } from "@/shared/permissions";
import { usePerm } from "@/shared/permissions";
import { readSalesOrder } from "../salesOrderRequests";
import type { SalesOrder } from "../salesOrderTypes";
import { canSubmit, entryDateLabel, entryLines, entryProblem, productNameOf, selectableLines, type EntryMode } from "./entryRules";
import { dayAtNoon, dayInputText, todayAtNoon } from "./entryDate";
import { fetchAttachmentRequired, submitEntry } from "./entryRequests";
import { EntryRowFields } from "./EntryRowFields";
import { useEntryRows } from "./useEntryRows";

export type DeliveryEntryFormProps = { orderId: string; mode: EntryMode; res: ModalResolve };

/** Asks before a second row takes a line another row already has; true to go on. */
const confirmReAdd = (name: string) =>
  showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog title="Already in list" description={`${name} is already added in another row.`} confirmLabel="Re-add Anyway" res={res} />
    ),
    { size: "md", closeOnBackdropClick: false },
  );

/** "Upload Delivery" or "Generate Return" of a sales order: rows of lines with their places, files, one entry sent pending. */
export function DeliveryEntryForm({ orderId, mode, res }: DeliveryEntryFormProps) {
  const permissions = usePerm();
  const [order, setOrder] = useState<SalesOrder | null | undefined>(undefined);
  const [attachmentRequired, setAttachmentRequired] = useState(false);
  const [day, setDay] = useState(() => dayInputText(Date.now()));
  const [transportName, setTransportName] = useState("");
  const [invoiceNumber, setInvoiceNumber] = useState("");
  const [files, setFiles] = useState<File[]>([]);
  const [sending, setSending] = useState(false);
  const entry = useEntryRows(permissions);
  const mayBackDate = hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, "delivery.allowBackDateDelivery");
  const delivery = mode === "delivery";

  useEffect(() => {
    let live = true;
    void readSalesOrder(orderId).then((result) => live && setOrder(result.ok ? (result.data ?? null) : null));
    void fetchAttachmentRequired().then((required) => live && setAttachmentRequired(required));
    return () => {
      live = false;
    };
  }, [orderId]);

  const lines = useMemo(() => (order ? selectableLines(order, mode) : []), [order, mode]);

  if (order === undefined) return <CenteredLoader />;
  if (order === null) {
    return (
      <div className="flex flex-col gap-4 p-6">
        <p className="text-danger">Failed to load order</p>
        <Button variant="secondary" onPress={() => res()}>
          Close
        </Button>
      </div>
    );
  }

  const allLines = order.products ?? [];
  const chooseLine = async (key: string, productId: string) => {
    const elsewhere = entry.rows.some((row) => row.key !== key && row.productId === productId);
    if (elsewhere && (await confirmReAdd(productNameOf(allLines.find((line) => line._id === productId)))) !== true) return;
    await entry.chooseLine(key, productId);
  };

  const submit = async () => {
    // Without the right to back-date, the entry is always today's, whatever the field showed.
    const deliveryDate = mayBackDate ? dayAtNoon(day) : todayAtNoon();
    const problem = entryProblem(entry.rows, allLines, {
      mode,
      deliveryDate,
      transportName,
      invoiceNumber,
      attachmentRequired,
      fileCount: files.length,
    });
    if (problem) return void showToast(problem, { variant: "warning" });
    setSending(true);
    const result = await submitEntry({
      mode,
      orderId,
      deliveryDate,
      products: entryLines(entry.rows),
      transportName,
      invoiceNumber,
      files,
    });
    setSending(false);
    if (!result.ok) return void showToast(result.message || "Failed to submit", { variant: "danger" });
    showToast(delivery ? "Delivery submitted successfully" : "Return submitted successfully", { variant: "success" });
    res({ success: true });
  };

  const dateLabel = entryDateLabel(mode);
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{delivery ? "Upload Delivery" : "Generate Return"}</h2>
      {mayBackDate ? (
        <DayField label={dateLabel} className="max-w-xs" value={day} max={dayInputText(Date.now())} onChange={setDay} />
      ) : (
        <div className="flex flex-col gap-1 text-sm">
          <span className="font-medium">{dateLabel}</span>
          <span>
            {dayInputText(Date.now())} <span className="text-muted">(locked to today)</span>
          </span>
        </div>
      )}
      {delivery ? (
        <div className="grid grid-cols-2 gap-3">
          <TextField label="Transport Name *" value={transportName} onChange={setTransportName} placeholder="e.g. Blue Dart Express" />
          <TextField label="Invoice Number *" value={invoiceNumber} onChange={setInvoiceNumber} placeholder="e.g. INV-2026-0042" />
        </div>
      ) : null}
      <section className="flex flex-col gap-2">
        <div
          className="grid grid-cols-[2rem_minmax(12rem,2fr)_minmax(7rem,1fr)_5rem_repeat(3,minmax(7rem,1fr))_2.5rem] gap-2 px-3 text-xs font-medium text-muted"
          aria-hidden="true"
        >
          <span />
          <span>Product</span>
          <span>Make</span>
          <span>Qty</span>
          <span>Godown</span>
          <span>Room</span>
          <span>Rack</span>
        </div>
        <ol className="flex flex-col gap-2">
          {entry.rows.map((row, index) => (
            <EntryRowFields
              key={row.key}
              row={row}
              index={index}
              mode={mode}
              lines={lines}
              usedElsewhere={new Set(entry.rows.filter((other) => other.key !== row.key && other.productId).map((other) => other.productId))}
              godowns={entry.godowns}
              canRemove={entry.rows.length > 1}
              onLine={(productId) => void chooseLine(row.key, productId)}
              onMake={(makeId) => void entry.chooseMake(row.key, makeId)}
              onGodown={(godownId) => void entry.chooseGodown(row.key, godownId)}
              onRoom={(roomId) => void entry.chooseRoom(row.key, roomId)}
              onRack={(rackId) => entry.patch(row.key, { fromRackId: rackId })}
              onQty={(qty) => entry.patch(row.key, { qty })}
              onNote={(note) => entry.patch(row.key, { note })}
              onRemove={() => entry.removeRow(row.key)}
            />
          ))}
        </ol>
        <Button variant="secondary" className="self-start" isDisabled={lines.length === 0} onPress={entry.addRow}>
          Add Product
        </Button>
      </section>
      <FileDropList
        title="Attachments"
        // The firm may require an attachment: then it is not optional, and the label says so.
        hint={attachmentRequired ? "(required — delivery note, proof)" : "(optional — delivery note, proof)"}
        files={files}
        onChange={setFiles}
        inputLabel="Add attachments"
      />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" isDisabled={sending} onPress={() => res()}>
          Cancel
        </Button>
        <Button isDisabled={sending || !canSubmit(entry.rows, { mode, transportName, invoiceNumber })} onPress={() => void submit()}>
          {delivery ? "Submit Delivery" : "Submit Return"}
        </Button>
      </div>
    </div>
  );
}

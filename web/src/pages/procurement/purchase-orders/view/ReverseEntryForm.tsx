import type { PurchaseOrderArrivalLines } from "@vornhal/model/records";
import { useEffect, useMemo, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { FileDropList } from "@/shared/files";
import { DayField, TextField } from "@/shared/forms";
import { Button, ConfirmDialog, showToast } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { dayInputText } from "@/shared/productLines";
import { canCreate, lineNameOf, returnableLines, returnedProducts, reverseEntryProblem } from "./reverseEntryRules";
import { fetchArrivalAttachmentRequired, submitReverseEntry } from "./reverseEntryRequests";
import { ReverseEntryRowFields } from "./ReverseEntryRowFields";
import { useReverseEntryRows } from "./useReverseEntryRows";

export type ReverseEntryFormProps = {
  /** The reply of `inventory/arrival/reversible-po-lines`. */
  po: PurchaseOrderArrivalLines;
  /** Resolves true after a successful submission. */
  res: ModalResolve<boolean>;
};

/** Asks before a second row takes a PO line another row already has; true to go on. */
const confirmReAdd = (name: string) =>
  showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog title="Already in list" description={`${name} is already added in another row.`} confirmLabel="Re-add Anyway" res={res} />
    ),
    { size: "md", closeOnBackdropClick: false },
  );

const filesText = (count: number) => `${count} ${count === 1 ? "file" : "files"}`;

/** Returns received goods of a purchase order to the supplier, as a reverse arrival pending approval. */
export function ReverseEntryForm({ po, res }: ReverseEntryFormProps) {
  const permissions = usePerm();
  const lines = useMemo(() => returnableLines(po), [po]);
  const entry = useReverseEntryRows(permissions, lines);
  const [attachmentRequired, setAttachmentRequired] = useState(false);
  const [day, setDay] = useState(() => dayInputText(Date.now()));
  const [debitNote, setDebitNote] = useState("");
  const [notes, setNotes] = useState("");
  const [files, setFiles] = useState<File[]>([]);
  const [sending, setSending] = useState(false);
  /** Set at once on submit and kept after a success, so no second click sends the return again. */
  const submitting = useRef(false);

  useEffect(() => {
    let live = true;
    void fetchArrivalAttachmentRequired().then((required) => live && setAttachmentRequired(required));
    return () => {
      live = false;
    };
  }, []);

  const chooseLine = async (id: string, poLineId: string) => {
    const elsewhere = entry.rows.some((row) => row.id !== id && row.poLineId === poLineId);
    if (elsewhere && (await confirmReAdd(lineNameOf(lines.find((line) => line.poLineId === poLineId)))) !== true) return;
    await entry.chooseLine(id, poLineId);
  };

  const today = dayInputText(Date.now());
  const submit = async () => {
    const problem = reverseEntryProblem(entry.rows, lines, { attachmentRequired, fileCount: files.length });
    if (problem) return void showToast(problem, { variant: "warning" });
    if (submitting.current) return;
    submitting.current = true;
    setSending(true);
    const token = globalLoader.show("Creating reverse entry…");
    const result = await submitReverseEntry({ purchaseOrderId: po._id, day, debitNote, notes, products: returnedProducts(entry.rows, lines), files });
    globalLoader.hide(token);
    if (!result.ok) {
      submitting.current = false;
      setSending(false);
      return void showToast(result.message || "Failed to create reverse entry", { variant: "danger" });
    }
    showToast("Reverse entry created — pending approval.", { variant: "success" });
    res(true);
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Reverse Entry — Return to Supplier</h2>
        <p className="text-sm text-muted">{[po.poNumber, po.supplierName, po.supplierContactPersonName].filter(Boolean).join(" · ")}</p>
      </div>
      <div className="grid grid-cols-3 gap-3">
        <DayField
          label="Return Date"
          value={day}
          max={today}
          // A day after today cannot be picked, even by typing it.
          onChange={(next) => next && next <= today && setDay(next)}
        />
        <TextField label="Debit Note / Ref No." value={debitNote} onChange={setDebitNote} placeholder="DN-001" />
        <TextField label="Reason / Notes" value={notes} onChange={setNotes} placeholder="Why is this stock being returned to the supplier..." />
      </div>
      <section className="flex flex-col gap-2">
        <ol className="flex flex-col gap-2">
          {entry.rows.map((row, index) => (
            <ReverseEntryRowFields
              key={row.id}
              row={row}
              index={index}
              lines={lines}
              usedElsewhere={new Set(entry.rows.filter((other) => other.id !== row.id && other.poLineId).map((other) => other.poLineId))}
              godowns={entry.godowns}
              canRemove={entry.rows.length > 1}
              onLine={(poLineId) => void chooseLine(row.id, poLineId)}
              onGodown={(godownId) => void entry.chooseGodown(row.id, godownId)}
              onRoom={(roomId) => void entry.chooseRoom(row.id, roomId)}
              onRack={(rackId) => entry.patch(row.id, { intoRackId: rackId })}
              onQty={(qty) => entry.patch(row.id, { qty })}
              onRemarks={(remarks) => entry.patch(row.id, { remarks })}
              onRemove={() => entry.removeRow(row.id)}
            />
          ))}
        </ol>
        <Button variant="secondary" className="self-start" isDisabled={lines.length === 0} onPress={entry.addRow}>
          Add Product
        </Button>
      </section>
      <FileDropList
        title="Attachments"
        hint="(optional — debit note, proof)"
        files={files}
        onChange={setFiles}
        inputLabel="Add attachments"
        countText={filesText}
      />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" isDisabled={sending} onPress={() => res(undefined)}>
          Cancel
        </Button>
        <Button isDisabled={sending || !canCreate(entry.rows)} onPress={() => void submit()}>
          Create Reverse Entry
        </Button>
      </div>
    </div>
  );
}

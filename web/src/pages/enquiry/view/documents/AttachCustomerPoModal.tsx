import type { EnquiryRead } from "@vornhal/model";
import { time } from "@vornhal/model/common";
import { X } from "lucide-react";
import { useEffect, useState } from "react";
import { withPercent } from "@/core/loader";
import { dayInputText, midnightOf } from "@/shared/productLines";
import { formatFileSize } from "@/shared/format";
import { DayField, figureProblem, TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import type { StoredFile } from "../../shared/documents/documentFiles";
import { FileDropZone } from "@/shared/files";
import { planPoFiles } from "./poFiles";
import { listPoDocuments, submitPurchaseOrder } from "./poRequests";

export type AttachCustomerPoModalProps = { Enquiry: EnquiryRead; onClose: () => void };

type FieldErrors = { poNumber?: string; poDate?: string };

function FileRow({ name, size, onRemove }: { name: string; size: number | undefined; onRemove: () => void }) {
  return (
    <li className="flex items-center gap-2 rounded-lg border border-border px-3 py-1.5 text-sm">
      <span className="min-w-0 flex-1 truncate">{name}</span>
      <span className="text-xs text-muted">{typeof size === "number" ? formatFileSize(size) : ""}</span>
      <Button isIconOnly size="sm" variant="ghost" aria-label={`Remove ${name}`} onPress={onRemove}>
        <X className="size-4" aria-hidden="true" />
      </Button>
    </li>
  );
}

/** "Attach Purchase Order" / "Edit Purchase Order": the customer's PO number, day and documents. */
export function AttachCustomerPoModal({ Enquiry, onClose }: AttachCustomerPoModalProps) {
  const editing = Enquiry.po?.hasPoArrived === true;
  const [poNumber, setPoNumber] = useState(Enquiry.po?.poNumber ?? "");
  const [poDate, setPoDate] = useState<number | undefined>(Enquiry.po?.poDate);
  const [kept, setKept] = useState<StoredFile[]>([]);
  const [listing, setListing] = useState(editing);
  const [added, setAdded] = useState<File[]>([]);
  const [errors, setErrors] = useState<FieldErrors>({});
  const [sending, setSending] = useState(false);

  useEffect(() => {
    if (!editing) return;
    let live = true;
    void listPoDocuments(Enquiry._id).then((files) => {
      if (!live) return;
      setKept(files);
      setListing(false);
    });
    return () => {
      live = false;
    };
  }, [editing, Enquiry._id]);

  const addFiles = (files: File[]) => {
    const plan = planPoFiles(files, [...kept.map((file) => file.filename), ...added.map((file) => file.name)]);
    if (plan.oversizedText) showToast(plan.oversizedText, { variant: "warning" });
    if (plan.duplicateText) showToast(plan.duplicateText, { variant: "warning" });
    if (plan.add.length > 0) setAdded((current) => [...current, ...plan.add]);
  };

  const submit = async () => {
    const nextErrors: FieldErrors = {
      poNumber: poNumber.trim() ? undefined : "PO Number is required",
      poDate: poDate === undefined ? "PO Date is required" : (figureProblem(time, poDate, "PO Date") ?? undefined),
    };
    setErrors(nextErrors);
    if (nextErrors.poNumber || (poDate !== undefined && nextErrors.poDate)) return;
    if (kept.length + added.length === 0) return void showToast("Attach at least one PO document.", { variant: "warning" });
    if (poDate === undefined) return void showToast("PO Date is required.", { variant: "warning" });
    setSending(true);
    const result = await withPercent("Uploading PO Documents…", (onPercent) =>
      submitPurchaseOrder({ enquiryId: Enquiry._id, poNumber, poDate, keepDocumentIds: kept.map((file) => file._id), files: added }, onPercent),
    );
    setSending(false);
    if (!result.ok) return void showToast(result.message, { variant: "danger" });
    showToast(editing ? "PO updated successfully." : "PO attached successfully.", { variant: "success" });
    onClose();
  };

  const count = kept.length + added.length;
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{editing ? "Edit Purchase Order" : "Attach Purchase Order"}</h2>
      <div className="grid grid-cols-2 gap-3">
        <TextField label="PO Number" value={poNumber} onChange={setPoNumber} placeholder="e.g. PO-2024-001" error={errors.poNumber} />
        <DayField label="PO Date" error={errors.poDate} value={dayInputText(poDate)} onChange={(day) => setPoDate(midnightOf(day))} />
      </div>
      <section className="flex flex-col gap-2">
        <h3 className="flex items-baseline gap-2 text-sm font-semibold">
          PO Documents <span className="text-xs font-normal text-muted">(min. 1 required)</span>
          <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label="Number of PO documents">
            {count}
          </span>
        </h3>
        {listing ? (
          <span
            role="status"
            aria-label="Loading"
            className="size-4 animate-spin rounded-full border-2 border-current border-t-transparent text-muted"
          />
        ) : null}
        {kept.length > 0 ? (
          <div className="flex flex-col gap-1">
            <h4 className="text-xs font-medium text-muted">Already attached</h4>
            <ul className="flex flex-col gap-1">
              {kept.map((file) => (
                <FileRow
                  key={file._id}
                  name={file.filename}
                  size={file.size}
                  onRemove={() => setKept((current) => current.filter((other) => other._id !== file._id))}
                />
              ))}
            </ul>
          </div>
        ) : null}
        {added.length > 0 ? (
          <div className="flex flex-col gap-1">
            <h4 className="text-xs font-medium text-muted">New files</h4>
            <ul className="flex flex-col gap-1">
              {added.map((file) => (
                <FileRow
                  key={file.name}
                  name={file.name}
                  size={file.size}
                  onRemove={() => setAdded((current) => current.filter((other) => other !== file))}
                />
              ))}
            </ul>
          </div>
        ) : null}
        <FileDropZone onFiles={addFiles} title="Drag & drop or browse" hint="PDF, images, Word — up to 50 MB each" inputLabel="Add PO documents" />
      </section>
      <div className="flex justify-end gap-2">
        <Button variant="secondary" isDisabled={sending} onPress={onClose}>
          Cancel
        </Button>
        <Button isDisabled={sending} onPress={() => void submit()}>
          {editing ? "Save Changes" : "Attach PO"}
        </Button>
      </div>
    </div>
  );
}

import { QUOTATION_NO_MAX_LENGTH, type StaffQuotationInput } from "@vornhal/model/records/sourcingStaffQuotation";
import { useMemo, useState } from "react";
import { DayField, fieldBoxClass, Labelled, TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { DataTable, TableControllerProvider, type ColumnDescriptor } from "@/shared/table";
import { buildStaffQuotation } from "./buildStaffQuotation";
import { LineItemName } from "./LineItemName";
import { QuotationAttachments } from "./QuotationAttachments";
import { QuotationLineFields } from "./QuotationLineFields";
import {
  initialFormState,
  offeredLines,
  type EventLineItem,
  type LineEntry,
  type QuotationFormState,
  type QuotationSource,
} from "./quotationFormState";

export type VendorQuotationFormProps = {
  invitation: { _id: string; lineItemIds: string[]; quotation: QuotationSource | null };
  eventLineItems: EventLineItem[];
  /** Settles the form: the submitted quotation, or null when cancelled. */
  res: (result: StaffQuotationInput | null) => void;
  /** Sends the quotation; the form closes when it answers true and stays open otherwise. */
  onSubmit?: (quotation: StaffQuotationInput) => Promise<boolean>;
};

const wholeNumberText = (text: string) => text.replace(/\D/g, "");

/** "Fill Quotation": a supplier's quotation entered by staff, one rate or a no-bid per requested line. */
export function VendorQuotationForm({ invitation, eventLineItems, res, onSubmit }: VendorQuotationFormProps) {
  const lines = useMemo(() => offeredLines(eventLineItems, invitation.lineItemIds), [eventLineItems, invitation.lineItemIds]);
  const [form, setForm] = useState<QuotationFormState>(() => initialFormState(invitation.quotation, lines));
  const [submitting, setSubmitting] = useState(false);

  const set = (patch: Partial<QuotationFormState>) => setForm((current) => ({ ...current, ...patch }));
  const setLine = (lineItemId: string, patch: Partial<LineEntry>) =>
    setForm((current) => ({ ...current, lines: { ...current.lines, [lineItemId]: { ...current.lines[lineItemId]!, ...patch } } }));

  const submit = async () => {
    const built = buildStaffQuotation(form, lines);
    if (!built.ok) return void showToast(built.message, { variant: "danger" });
    if (!onSubmit) return res(built.quotation);
    setSubmitting(true);
    const saved = await onSubmit(built.quotation);
    setSubmitting(false);
    if (saved) res(built.quotation);
  };

  const columns: ColumnDescriptor<EventLineItem>[] = [
    { key: "lineItem", label: "Line item", render: (line) => <LineItemName line={line} /> },
    { key: "qty", label: "Qty", render: (line) => line.quantity },
    {
      key: "noBid",
      label: "No-bid",
      render: (line) => (
        <input
          type="checkbox"
          aria-label={`No-bid ${line.productCode?.productCode ?? line._id}`}
          checked={form.lines[line._id]?.isNoBid ?? false}
          onChange={(event) => setLine(line._id, { isNoBid: event.target.checked })}
        />
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Fill Quotation</h2>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
        <Labelled label="Currency">
          <input className={fieldBoxClass()} maxLength={3} value={form.currency} onChange={(event) => set({ currency: event.target.value })} />
        </Labelled>
        <Labelled label="Delivery (days)">
          <input
            className={fieldBoxClass()}
            type="number"
            min={0}
            step={1}
            placeholder="—"
            value={form.deliveryDays}
            onChange={(event) => set({ deliveryDays: wholeNumberText(event.target.value) })}
          />
        </Labelled>
        <Labelled label="Validity (days)">
          <input
            className={fieldBoxClass()}
            type="number"
            min={0}
            step={1}
            placeholder="—"
            value={form.validityDays}
            onChange={(event) => set({ validityDays: wholeNumberText(event.target.value) })}
          />
        </Labelled>
        <DayField label="Date of Offer" value={form.dateOfOffer} onChange={(dateOfOffer) => set({ dateOfOffer })} />
        <Labelled label="Quotation No">
          <input
            className={fieldBoxClass()}
            maxLength={QUOTATION_NO_MAX_LENGTH}
            placeholder="e.g. Q/2024/123"
            value={form.quotationNo}
            onChange={(event) => set({ quotationNo: event.target.value })}
          />
        </Labelled>
      </div>
      <TableControllerProvider>
        <DataTable
          id="quotation-fill-lines"
          columns={columns}
          data={lines}
          keyExtractor={(line) => line._id}
          emptyMessage="No line items to quote."
          isDefaultExpanded
          expandedRowRenderer={(line) => (
            <QuotationLineFields entry={form.lines[line._id]!} quantity={line.quantity} onChange={(patch) => setLine(line._id, patch)} />
          )}
        />
      </TableControllerProvider>
      <div className="grid gap-3 md:grid-cols-2">
        <TextField label="Overall notes" rows={2} value={form.notes} onChange={(notes) => set({ notes })} />
        <TextField
          label="Payment terms"
          rows={2}
          placeholder="e.g. 30 days net from invoice date"
          value={form.paymentTerms}
          onChange={(paymentTerms) => set({ paymentTerms })}
        />
      </div>
      <QuotationAttachments
        files={form.attachments}
        onAdded={(added) => setForm((current) => ({ ...current, attachments: [...current.attachments, ...added] }))}
        onRemove={(id) => setForm((current) => ({ ...current, attachments: current.attachments.filter((file) => file.id !== id) }))}
      />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" isDisabled={submitting} onPress={() => res(null)}>
          Cancel
        </Button>
        <Button isLoading={submitting} onPress={() => void submit()}>
          Submit Quotation
        </Button>
      </div>
    </div>
  );
}

import type { AdditionalChargeLineRead } from "@vornhal/model";
import { sumAdditionalCharges } from "@vornhal/model/records/enquiryAmounts";
import { enquiryChargesUpdateRequest } from "@vornhal/model/requests";
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { globalLoader } from "@/core/loader";
import { sendRequest } from "@/core/service";
import { fieldBoxClass } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { AdditionalChargeAutocomplete } from "@/shared/pickers";
import { RowsEditorFooter } from "./RowsEditorFooter";
import {
  chargeAmountProblem,
  chargesPayload,
  emptyChargeRow,
  MAX_REMARK_LENGTH,
  rowOfCharge,
  typedAmount,
  withChargeType,
  type ChargeRow,
} from "./chargeRows";
import { formatNumber } from "@/shared/format";

export type EnquiryAdditionalChargesModalProps = {
  enquiryId: string;
  isEditable: boolean;
  initialCharges: readonly AdditionalChargeLineRead[];
  onSaved: () => void;
  onClose: () => void;
};

function ChargeRowFields({
  row,
  disabled,
  onChange,
  onRemove,
}: {
  row: ChargeRow;
  disabled: boolean;
  onChange: (row: ChargeRow) => void;
  onRemove: () => void;
}) {
  return (
    <div role="group" aria-label="Charge" className="grid grid-cols-[minmax(12rem,2fr)_8rem_5rem_minmax(8rem,2fr)_auto] items-end gap-2">
      <label className="flex flex-col gap-1 text-xs font-medium">
        Charge type
        <AdditionalChargeAutocomplete value={row.charge} isDisabled={disabled} onChange={(id, meta) => onChange(withChargeType(row, id, meta))} />
      </label>
      <label className="flex flex-col gap-1 text-xs font-medium">
        Amount
        <input
          type="number"
          step={0.01}
          min={row.allowNegative ? undefined : 0}
          className={fieldBoxClass()}
          value={row.amount}
          disabled={disabled}
          onChange={(event) => onChange({ ...row, amount: typedAmount(row, event.target.value) })}
        />
      </label>
      <label className="flex flex-col gap-1 text-xs font-medium">
        Tax %
        <input className={fieldBoxClass()} value={row.taxRateInPercentage} readOnly disabled={disabled} />
      </label>
      <label className="flex flex-col gap-1 text-xs font-medium">
        Remark
        <input
          className={fieldBoxClass()}
          placeholder="Optional note"
          maxLength={MAX_REMARK_LENGTH}
          value={row.remark}
          disabled={disabled}
          onChange={(event) => onChange({ ...row, remark: event.target.value })}
        />
      </label>
      {disabled ? (
        <span />
      ) : (
        <Button isIconOnly size="sm" variant="danger-soft" aria-label="Remove charge" onPress={onRemove}>
          <Trash2 className="size-4" aria-hidden="true" />
        </Button>
      )}
    </div>
  );
}

/** "Additional Charges" of an enquiry: edited while the enquiry allows it, else shown read-only. */
export function EnquiryAdditionalChargesModal({ enquiryId, isEditable, initialCharges, onSaved, onClose }: EnquiryAdditionalChargesModalProps) {
  const [rows, setRows] = useState<ChargeRow[]>(() => initialCharges.map(rowOfCharge));
  const [saving, setSaving] = useState(false);
  const disabled = !isEditable || saving;

  const replace = (key: string, next: ChargeRow) => setRows((current) => current.map((row) => (row.key === key ? next : row)));

  const save = async () => {
    if (rows.some((row) => !row.charge)) {
      showToast("Select a charge type for every row.", { variant: "danger" });
      return;
    }
    const amountProblem = chargeAmountProblem(rows);
    if (amountProblem) {
      showToast(amountProblem, { variant: "danger" });
      return;
    }
    setSaving(true);
    const token = globalLoader.show("Saving", "Updating additional charges…");
    const result = await sendRequest(
      enquiryChargesUpdateRequest,
      { _id: enquiryId, additionalCharges: chargesPayload(rows) },
      { fallback: "Save failed", transportFallback: "Network error" },
    );
    globalLoader.hide(token);
    setSaving(false);
    if (!result.ok) {
      showToast(result.message, { variant: "danger" });
      return;
    }
    showToast("Additional charges updated.", { variant: "success" });
    onSaved();
    onClose();
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Additional Charges</h2>
      {rows.length === 0 ? (
        <p className="text-sm text-muted">No additional charges added yet.</p>
      ) : (
        <div className="flex flex-col gap-3">
          {rows.map((row) => (
            <ChargeRowFields
              key={row.key}
              row={row}
              disabled={disabled}
              onChange={(next) => replace(row.key, next)}
              onRemove={() => setRows((current) => current.filter((other) => other.key !== row.key))}
            />
          ))}
        </div>
      )}
      <p className="text-right text-sm font-semibold">Total (incl. tax): ₹{formatNumber(sumAdditionalCharges(rows))}</p>
      <RowsEditorFooter
        addLabel="Add Charge"
        onAdd={() => setRows((current) => [...current, emptyChargeRow()])}
        onCancel={onClose}
        onSave={() => void save()}
        saving={saving}
        readOnly={!isEditable}
      />
    </div>
  );
}

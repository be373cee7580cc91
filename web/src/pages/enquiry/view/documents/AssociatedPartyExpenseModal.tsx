import type { EnquiryRead } from "@vornhal/model";
import { enquiryCommissionUpdateRequest } from "@vornhal/model/requests";
import { AnimatePresence, motion } from "framer-motion";
import { Trash2 } from "lucide-react";
import { useCallback, useState } from "react";
import { globalLoader } from "@/core/loader";
import { sendRequest } from "@/core/service";
import { fieldBoxClass } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { SearchComponent, searchFirmContactPersonOptions, type PickerOption } from "@/shared/pickers";
import { RowsEditorFooter } from "./RowsEditorFooter";
import { amountText, emptyExpenseRow, expensePayload, expenseRowsProblem, rowOfEntry, withTypedAmount, type ExpenseRow } from "./expenseRows";

export type AssociatedPartyExpenseModalProps = { Enquiry: EnquiryRead; onClose: () => void };

const entryCountText = (count: number) => `${count} ${count === 1 ? "entry" : "entries"}`;

type RowProps = {
  row: ExpenseRow;
  /** Persons chosen in the other rows, left out of this row's options. */
  takenIds: readonly string[];
  onChange: (row: ExpenseRow) => void;
  onRemove: () => void;
};

function ExpenseRowFields({ row, takenIds, onChange, onRemove }: RowProps) {
  const taken = takenIds.join(" ");
  const onSearch = useCallback(
    async (query: string, start: number, end: number) => {
      const others = new Set(taken.split(" ").filter(Boolean));
      return (await searchFirmContactPersonOptions(query, start, end)).filter((option) => !others.has(option.value));
    },
    [taken],
  );
  const { idOfCP, nameOfCP } = row;
  const initialOption = useCallback(
    async (id: string): Promise<PickerOption | undefined> => (id === idOfCP && nameOfCP ? { label: nameOfCP, value: id } : undefined),
    [idOfCP, nameOfCP],
  );
  return (
    <motion.div
      role="group"
      aria-label="Expense entry"
      layout
      initial={{ opacity: 0, y: -6 }}
      animate={{ opacity: 1, y: 0 }}
      exit={{ opacity: 0, y: -6 }}
      transition={{ duration: 0.15 }}
      className="grid grid-cols-[minmax(12rem,2fr)_9rem_minmax(8rem,2fr)_auto] items-center gap-2"
    >
      <SearchComponent
        placeholder="Select person"
        value={row.idOfCP}
        onChange={(next) => onChange({ ...row, idOfCP: Array.isArray(next) ? (next[0] ?? "") : next, nameOfCP: "" })}
        onSearch={onSearch}
        fetchOptionById={initialOption}
      />
      <input
        aria-label="Amount"
        type={row.percentageAmount === undefined ? "number" : "text"}
        inputMode="decimal"
        min={0.01}
        step={0.01}
        placeholder="₹"
        className={fieldBoxClass()}
        value={amountText(row)}
        onChange={(event) => onChange(withTypedAmount(row, event.target.value))}
      />
      <input
        aria-label="Remarks"
        placeholder="e.g. Q1 referral"
        className={fieldBoxClass()}
        value={row.remarks}
        onChange={(event) => onChange({ ...row, remarks: event.target.value })}
      />
      <Button isIconOnly size="sm" variant="danger-soft" aria-label="Remove entry" onPress={onRemove}>
        <Trash2 className="size-4" aria-hidden="true" />
      </Button>
    </motion.div>
  );
}

/** "Associated Party Expense": who shares in the enquiry and by how much. */
export function AssociatedPartyExpenseModal({ Enquiry, onClose }: AssociatedPartyExpenseModalProps) {
  const [rows, setRows] = useState<ExpenseRow[]>(() => (Enquiry.commisionList ?? []).map(rowOfEntry));
  const [saving, setSaving] = useState(false);

  const replace = (key: string, next: ExpenseRow) => setRows((current) => current.map((row) => (row.key === key ? next : row)));

  const save = async () => {
    const problem = expenseRowsProblem(rows);
    if (problem) return void showToast(problem, { variant: "warning" });
    setSaving(true);
    const token = globalLoader.show();
    const result = await sendRequest(
      enquiryCommissionUpdateRequest,
      { enquiryId: Enquiry._id, commisionList: expensePayload(rows) },
      { fallback: "Failed to save.", transportFallback: "Something went wrong." },
    );
    globalLoader.hide(token);
    setSaving(false);
    if (!result.ok) return void showToast(result.message, { variant: "danger" });
    showToast("Associated Party Expense saved.", { variant: "success" });
    onClose();
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-xl font-semibold">Associated Party Expense</h2>
          <p className="text-sm text-muted">Manage associated party expense entries for this enquiry</p>
        </div>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium">{entryCountText(rows.length)}</span>
      </div>
      <div className="grid grid-cols-[minmax(12rem,2fr)_9rem_minmax(8rem,2fr)_auto] gap-2 text-xs font-medium text-muted">
        <span>Contact Person</span>
        <span>Amount</span>
        <span>Remarks</span>
        <span className="w-8" />
      </div>
      {rows.length === 0 ? <p className="text-sm text-muted">No entries yet</p> : null}
      <AnimatePresence initial={false}>
        {rows.map((row) => (
          <ExpenseRowFields
            key={row.key}
            row={row}
            takenIds={rows.filter((other) => other.key !== row.key && other.idOfCP).map((other) => other.idOfCP)}
            onChange={(next) => replace(row.key, next)}
            onRemove={() => setRows((current) => current.filter((other) => other.key !== row.key))}
          />
        ))}
      </AnimatePresence>
      <RowsEditorFooter
        addLabel="Add Contact Person"
        onAdd={() => setRows((current) => [...current, emptyExpenseRow()])}
        onCancel={onClose}
        onSave={() => void save()}
        saving={saving}
      />
    </div>
  );
}

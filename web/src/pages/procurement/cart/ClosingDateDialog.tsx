import type { ReactNode } from "react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { ClosingDateInput, useClosingDateField } from "@/features/sourcing";

/** What the dialog resolves: a time, or null to clear; closing it any other way resolves nothing. */
export type ClosingDateChoice = { closingDate: number | null };

export type ClosingDateDialogProps = {
  res: ModalResolve<ClosingDateChoice>;
  title: string;
  text: string;
  initial?: number | null;
  /** The error of saving without a value. */
  missingMessage: string;
  confirmLabel: string;
  /** Offers "Clear" (only while a closing date is set). */
  canClear?: boolean;
  children?: ReactNode;
};

/** A minute-granular, future-only date-and-time picker for an RFQ's closing date. */
export function ClosingDateDialog({ res, title, text, initial, missingMessage, confirmLabel, canClear = false, children }: ClosingDateDialogProps) {
  const { value, error, onChange, check } = useClosingDateField(missingMessage, initial);
  const save = () => {
    const closingDate = check();
    if (closingDate !== undefined) res({ closingDate });
  };
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{title}</h2>
      <p className="text-sm text-muted">{text}</p>
      <ClosingDateInput label="Closes on" value={value} error={error} onChange={onChange} />
      {children}
      <div className="flex justify-end gap-2">
        {canClear ? (
          <Button variant="ghost" onPress={() => res({ closingDate: null })}>
            Clear
          </Button>
        ) : null}
        <Button variant="secondary" onPress={() => res(undefined)}>
          Cancel
        </Button>
        <Button onPress={save}>{confirmLabel}</Button>
      </div>
    </div>
  );
}

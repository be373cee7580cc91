import { useState } from "react";
import { DayInput, DayRangeBox, TextField } from "@/shared/forms";
import { Button } from "@/shared/kit";
import { dayOfBound, localDayEnd, localDayStart, type PurchaseOrderQuery } from "./purchaseOrderListQuery";

export type AdvancedSearchValues = Pick<PurchaseOrderQuery, "poNumber" | "dateOfPoFrom" | "dateOfPoTo">;

type Props = { query: AdvancedSearchValues; onClose: (values?: AdvancedSearchValues) => void };

/**
 * The PO number and the PO date range. The range is shown as the calendar days that were
 * applied and applied as the first millisecond of its first day to the last of its last day,
 * in the user's own time; a range needs both days. Closes with the values, or nothing.
 */
export function PurchaseOrderAdvancedSearch({ query, onClose }: Props) {
  const [poNumber, setPoNumber] = useState(query.poNumber);
  const [fromDay, setFromDay] = useState(dayOfBound(query.dateOfPoFrom));
  const [toDay, setToDay] = useState(dayOfBound(query.dateOfPoTo));

  const apply = () => {
    const hasRange = fromDay !== "" && toDay !== "";
    // Days picked the wrong way round still mean the days between them.
    const [first, last] = hasRange && fromDay > toDay ? [toDay, fromDay] : [fromDay, toDay];
    onClose({
      poNumber: poNumber.trim(),
      dateOfPoFrom: hasRange ? localDayStart(first) : null,
      dateOfPoTo: hasRange ? localDayEnd(last) : null,
    });
  };
  const clear = () => {
    setPoNumber("");
    setFromDay("");
    setToDay("");
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Advanced Search</h2>
        <p className="text-sm text-muted">Filter purchase orders by PO number and date range.</p>
      </div>
      <TextField label="PO Number" placeholder="Search PO number…" value={poNumber} onChange={setPoNumber} />
      <DayRangeBox title="PO Date Range">
        <DayInput label="PO Date Range from" value={fromDay} onChange={setFromDay} />
        <span className="text-muted">to</span>
        <DayInput label="PO Date Range to" value={toDay} onChange={setToDay} />
      </DayRangeBox>
      <div className="flex justify-end gap-3">
        <Button variant="secondary" onPress={clear}>
          Clear
        </Button>
        <Button onPress={apply}>Apply</Button>
      </div>
    </div>
  );
}

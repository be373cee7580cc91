import { useState } from "react";
import { AdvancedFilterHeading, DayRange, FilterModalFooter, Section } from "@/shared/filters";
import { TextField } from "@/shared/forms";
import { ReferencePickers } from "../ReferencePickers";
import { pendingCriteriaCount, type PendingFilter } from "./pendingFilter";

type Props = { filter: PendingFilter; onClose: (filter?: PendingFilter) => void };

/** References, PO number and PO date range of the pending deliveries; closes with the new filter, or nothing. */
export function PendingAdvancedFilterModal({ filter, onClose }: Props) {
  const [draft, setDraft] = useState<PendingFilter>(filter);
  const set = (patch: Partial<PendingFilter>) => setDraft((current) => ({ ...current, ...patch }));
  // A PO number of blanks only is no criterion.
  const apply = () => onClose({ ...draft, poNumber: draft.poNumber.trim() === "" ? "" : draft.poNumber });
  return (
    <div className="flex flex-col gap-4 p-6">
      <AdvancedFilterHeading activeCount={pendingCriteriaCount(draft)} />
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <Section title="References">
          <ReferencePickers value={draft} onChange={set} />
          <TextField label="PO Number" placeholder="Search PO..." value={draft.poNumber} onChange={(poNumber) => set({ poNumber })} />
        </Section>
        <Section title="PO Date Range">
          <DayRange
            label="Date"
            start={draft.startPoDate}
            end={draft.endPoDate}
            endOfDay
            onChange={(startPoDate, endPoDate) => set({ startPoDate, endPoDate })}
          />
        </Section>
      </div>
      <FilterModalFooter onReset={() => setDraft({ poNumber: "" })} onApply={apply} />
    </div>
  );
}

import { useState } from "react";
import { AdvancedFilterHeading, DayRange, FilterModalFooter, Section } from "@/shared/filters";
import { ChoiceField } from "@/shared/forms";
import { ReferencePickers } from "../ReferencePickers";
import { historyCriteriaCount, type HistoryFilter, type HistorySortField } from "./historyFilter";

type Props = { filter: HistoryFilter; onClose: (filter?: HistoryFilter) => void };

const sortFieldChoices = [
  { value: "", label: "Default (Upload Date, newest first)" },
  { value: "uploadDate", label: "Upload Date" },
  { value: "deliveryDate", label: "Delivery Date" },
  { value: "orderDate", label: "Order (PO) Date" },
];

const directionChoices = [
  { value: "asc", label: "Ascending" },
  { value: "desc", label: "Descending" },
];

/** References, three date ranges and the sort of the delivery history; closes with the new filter, or nothing. */
export function HistoryAdvancedFilterModal({ filter, onClose }: Props) {
  const [draft, setDraft] = useState<HistoryFilter>(filter);
  const set = (patch: Partial<HistoryFilter>) => setDraft((current) => ({ ...current, ...patch }));
  const chooseSortField = (value: string) => set(value === "" ? { sortBy: undefined, sort: undefined } : { sortBy: value as HistorySortField });
  return (
    <div className="flex flex-col gap-4 p-6">
      <AdvancedFilterHeading activeCount={historyCriteriaCount(draft)} />
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <Section title="References">
          <ReferencePickers value={draft} onChange={set} />
        </Section>
        <Section title="Date Ranges">
          <DayRange
            label="Order Date"
            start={draft.startOrderDate}
            end={draft.endOrderDate}
            endOfDay
            onChange={(startOrderDate, endOrderDate) => set({ startOrderDate, endOrderDate })}
          />
          <DayRange
            label="Delivery Date"
            start={draft.startDeliveryDate}
            end={draft.endDeliveryDate}
            endOfDay
            onChange={(startDeliveryDate, endDeliveryDate) => set({ startDeliveryDate, endDeliveryDate })}
          />
          <DayRange
            label="Upload Date"
            start={draft.startDate}
            end={draft.endDate}
            endOfDay
            onChange={(startDate, endDate) => set({ startDate, endDate })}
          />
        </Section>
        <Section title="Sort">
          <ChoiceField label="Sort By" value={draft.sortBy ?? ""} choices={sortFieldChoices} onChange={chooseSortField} />
          <ChoiceField
            label="Direction"
            value={draft.sort ?? "desc"}
            choices={directionChoices}
            disabled={!draft.sortBy}
            onChange={(sort) => set({ sort: sort === "asc" ? "asc" : "desc" })}
          />
        </Section>
      </div>
      <FilterModalFooter onReset={() => setDraft({})} onApply={() => onClose(draft)} />
    </div>
  );
}

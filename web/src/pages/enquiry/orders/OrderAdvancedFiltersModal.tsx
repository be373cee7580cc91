import { useState } from "react";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { AdvancedFilterHeading, DayRange, FilterModalFooter, Section } from "@/shared/filters";
import { CP, CustomerContactPersonPicker } from "@/shared/pickers";
import { modalFilterCount, type OrderAdvancedFilter } from "./orderFilter";

type Props = { filter: OrderAdvancedFilter; onClose: (filter?: OrderAdvancedFilter) => void };

const orUndefined = (value: string) => (value === "" ? undefined : value);

/** References and date ranges of the orders list; closes with the new advanced filter, or nothing. */
export function OrderAdvancedFiltersModal({ filter, onClose }: Props) {
  const [draft, setDraft] = useState<OrderAdvancedFilter>(filter);
  const set = (patch: Partial<OrderAdvancedFilter>) => setDraft((current) => ({ ...current, ...patch }));
  return (
    <div className="flex flex-col gap-4 p-6">
      <AdvancedFilterHeading activeCount={modalFilterCount(draft)} />
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <Section title="References">
          <CP
            label="Customer"
            placeholder="Search customers..."
            value={draft.customerId}
            onChange={(customerId) => set({ customerId: orUndefined(customerId), cpId: undefined })}
          />
          <CustomerContactPersonPicker customerId={draft.customerId} value={draft.cpId} onChange={(cpId) => set({ cpId })} />
          <ProductHeadSearch
            value={draft.productHeadId}
            onChange={(productHeadId) => set({ productHeadId: orUndefined(productHeadId), productCodeId: undefined })}
          />
          <ProductCodeSearch
            headId={draft.productHeadId}
            value={draft.productCodeId}
            onChange={(productCodeId) => set({ productCodeId: orUndefined(productCodeId) })}
          />
        </Section>
        <Section title="Date Ranges">
          <DayRange
            label="PO Arrival Date"
            start={draft.startPoDate}
            end={draft.endPoDate}
            onChange={(startPoDate, endPoDate) => set({ startPoDate, endPoDate })}
          />
          <DayRange
            label="Enquiry Date"
            start={draft.startEnquiryDate}
            end={draft.endEnquiryDate}
            onChange={(startEnquiryDate, endEnquiryDate) => set({ startEnquiryDate, endEnquiryDate })}
          />
          <DayRange
            label="Conversion Date"
            start={draft.startConversionDate}
            end={draft.endConversionDate}
            onChange={(startConversionDate, endConversionDate) => set({ startConversionDate, endConversionDate })}
          />
        </Section>
      </div>
      <FilterModalFooter onReset={() => setDraft({})} onApply={() => onClose(draft)} />
    </div>
  );
}

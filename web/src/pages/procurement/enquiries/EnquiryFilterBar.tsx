import { placedEventStatuses } from "@vornhal/model/records/sourcingEnquiryList";
import type { SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";
import { ProductCodeSearch, ProductHeadSearch, SupplierContactPersonSearch, SupplierSearch } from "@/features/masterRecords";
import { ChoiceField } from "@/shared/forms";
import { eventStatusDisplay } from "@/features/sourcing";
import type { EnquiryFilters } from "./enquiryFilters";

type EnquiryFilterBarProps = { filters: EnquiryFilters; onChange: (patch: Partial<EnquiryFilters>) => void };

const statusChoices = [
  { value: "", label: "All Statuses" },
  ...placedEventStatuses.map((status) => ({ value: status, label: eventStatusDisplay[status].label })),
];

/** Supplier and its contact person, head and its code, and one status; a new supplier or head clears what hangs under it. */
export function EnquiryFilterBar({ filters, onChange }: EnquiryFilterBarProps) {
  // The select names a status only while exactly one is filtered.
  const shownStatus = filters.statuses.length === 1 ? filters.statuses[0]! : "";
  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <SupplierSearch value={filters.supplierId} onChange={(supplierId) => onChange({ supplierId, cpId: "" })} />
      </div>
      <div className="w-56">
        <SupplierContactPersonSearch supplierId={filters.supplierId} value={filters.cpId} onChange={(cpId) => onChange({ cpId })} />
      </div>
      <div className="w-56">
        <ProductHeadSearch value={filters.headId} onChange={(headId) => onChange({ headId, codeId: "" })} />
      </div>
      <div className="w-56">
        <ProductCodeSearch headId={filters.headId} value={filters.codeId} onChange={(codeId) => onChange({ codeId })} />
      </div>
      <div className="w-44">
        <ChoiceField
          label="Status"
          value={shownStatus}
          choices={statusChoices}
          onChange={(status) => onChange({ statuses: status ? [status as SourcingEventStatus] : [] })}
        />
      </div>
    </div>
  );
}

import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { ChoiceField } from "@/shared/forms";
import { ContactPersonSearch, CP } from "@/shared/pickers";
import { enquiryStatusOptions } from "./enquiryStatuses";

type QuickFiltersProps = {
  query: EnquiryQuery;
  setQuery: (partial: Partial<EnquiryQuery>) => void;
  queuedCount: number;
};

/** The bar over the list: customer, contact person, head, code, status and the queued chip. */
export function EnquiryQuickFilters({ query, setQuery, queuedCount }: QuickFiltersProps) {
  const queued = query.queued === true;
  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <CP value={query.customerId} onChange={(customerId) => setQuery({ customerId, contactPersonId: undefined })} />
      </div>
      <div className="w-56">
        <ContactPersonSearch
          customerId={query.customerId}
          value={query.contactPersonId}
          onChange={(contactPersonId) => setQuery({ contactPersonId })}
        />
      </div>
      <div className="w-56">
        <ProductHeadSearch value={query.productHeadId} onChange={(productHeadId) => setQuery({ productHeadId, productCodeId: undefined })} />
      </div>
      <div className="w-56">
        <ProductCodeSearch headId={query.productHeadId} value={query.productCodeId} onChange={(productCodeId) => setQuery({ productCodeId })} />
      </div>
      <div className="w-44">
        <ChoiceField label="Status" value={query.status ?? ""} choices={enquiryStatusOptions} onChange={(status) => setQuery({ status })} />
      </div>
      {queuedCount > 0 || queued ? (
        <button
          type="button"
          aria-pressed={queued}
          className={`h-10 rounded-full border px-4 text-sm ${queued ? "border-warning bg-warning/20" : "border-border hover:bg-default/60"}`}
          onClick={() => setQuery({ queued: queued ? undefined : true })}
        >
          {queued ? "Showing queued only" : `Queued (${queuedCount})`}
        </button>
      ) : null}
    </div>
  );
}

import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { ContactPersonSearch, CP } from "@/shared/pickers";

export type FollowUpFilterValues = {
  idOfCustomer?: string;
  idOfContactPerson?: string;
  idOfProductHead?: string;
  idOfProductCode?: string;
};

type FollowUpFiltersProps = { value: FollowUpFilterValues; onChange: (next: FollowUpFilterValues) => void };

/** Customer, its contact person, product head and a code of that head; a new customer or head clears what hangs under it. */
export function FollowUpFilters({ value, onChange }: FollowUpFiltersProps) {
  const set = (patch: FollowUpFilterValues) => onChange({ ...value, ...patch });
  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <CP value={value.idOfCustomer} onChange={(idOfCustomer) => set({ idOfCustomer, idOfContactPerson: undefined })} />
      </div>
      <div className="w-56">
        <ContactPersonSearch customerId={value.idOfCustomer} value={value.idOfContactPerson} onChange={(idOfContactPerson) => set({ idOfContactPerson })} />
      </div>
      <div className="w-56">
        <ProductHeadSearch value={value.idOfProductHead} onChange={(idOfProductHead) => set({ idOfProductHead, idOfProductCode: undefined })} />
      </div>
      <div className="w-56">
        <ProductCodeSearch headId={value.idOfProductHead} value={value.idOfProductCode} onChange={(idOfProductCode) => set({ idOfProductCode })} />
      </div>
    </div>
  );
}

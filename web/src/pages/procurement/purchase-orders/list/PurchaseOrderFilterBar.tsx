import { ProductCodeSearch, ProductHeadSearch, SupplierContactPersonSearch, SupplierSearch } from "@/features/masterRecords";
import { ChoiceField } from "@/shared/forms";
import { statusChoices, type PurchaseOrderQuery } from "./purchaseOrderListQuery";

type PurchaseOrderFilterBarProps = { query: PurchaseOrderQuery; onChange: (patch: Partial<PurchaseOrderQuery>) => void };

/** "Cancelled" is reached only through the default status, never from the filter row. */
const filterStatusChoices = [{ value: "", label: "All Statuses" }, ...statusChoices.filter((choice) => choice.value !== "cancelled")];

/** Supplier and its contact person, head and its code, and one status; a new supplier or head clears what hangs under it. */
export function PurchaseOrderFilterBar({ query, onChange }: PurchaseOrderFilterBarProps) {
  return (
    <div className="flex flex-wrap items-end gap-3">
      <div className="w-56">
        <SupplierSearch value={query.supplierId} onChange={(supplierId) => onChange({ supplierId, supplierContactPersonId: "" })} />
      </div>
      <div className="w-56">
        <SupplierContactPersonSearch
          supplierId={query.supplierId}
          value={query.supplierContactPersonId}
          onChange={(supplierContactPersonId) => onChange({ supplierContactPersonId })}
        />
      </div>
      <div className="w-56">
        <ProductHeadSearch value={query.productHeadId} onChange={(productHeadId) => onChange({ productHeadId, productCodeId: "" })} />
      </div>
      <div className="w-56">
        <ProductCodeSearch headId={query.productHeadId} value={query.productCodeId} onChange={(productCodeId) => onChange({ productCodeId })} />
      </div>
      <div className="w-44">
        <ChoiceField label="Status" value={query.status} choices={filterStatusChoices} onChange={(status) => onChange({ status })} />
      </div>
    </div>
  );
}

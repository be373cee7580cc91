import { ProductCodeSearch, ProductHeadSearch, SupplierContactPersonSearch, SupplierSearch } from "@/features/masterRecords";
import type { FollowUpFilterFields } from "@/features/followUp";

/** Supplier, its contact person, product head and a code of that head, as the supplier follow-up lists read them. */
export const supplierFilterFields: FollowUpFilterFields = {
  partyKey: "supplierId",
  contactKey: "supplierContactPersonId",
  headKey: "productHeadId",
  codeKey: "productCodeId",
  Party: ({ value, onChange }) => <SupplierSearch value={value} onChange={onChange} />,
  Contact: ({ parentId, value, onChange }) => <SupplierContactPersonSearch supplierId={parentId} value={value} onChange={onChange} />,
  Head: ({ value, onChange }) => <ProductHeadSearch value={value} onChange={onChange} />,
  Code: ({ parentId, value, onChange }) => <ProductCodeSearch headId={parentId} value={value} onChange={onChange} />,
};

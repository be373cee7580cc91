import { useController, useWatch, type Control, type UseFormSetValue } from "react-hook-form";
import { SupplierContactPersonSearch, SupplierSearch } from "@/features/masterRecords";
import { DayField, fieldBoxClass, Labelled } from "@/shared/forms";
import { dayInputText, middayOf } from "@/shared/productLines";
import { POTotal, type PurchaseOrderFormValues } from "@/features/purchaseOrders";

export type PurchaseOrderHeaderPanelProps = {
  control: Control<PurchaseOrderFormValues>;
  setValue: UseFormSetValue<PurchaseOrderFormValues>;
  /** True on every page that loads an existing or pre-filled order. */
  isEditPage: boolean;
  /** Whether the supplier may not be changed; by default on every edit page. A copied order passes false. */
  supplierLocked?: boolean;
  /** Whether the contact person may not be changed either (an order pre-filled from a quotation or a draft). */
  contactPersonLocked?: boolean;
  /** In automatic numbering the service gives the number, so the field is read-only. */
  poNumberAutoMode: boolean;
};

/** The stored form of a picked day: 12:00 local time of that day, or null once cleared. */
const storedDay = (text: string): number | null => middayOf(text) ?? null;

function StoredDayField({ label, value, onChange }: { label: string; value: number | null | undefined; onChange: (time: number | null) => void }) {
  return <DayField label={label} value={dayInputText(value ?? undefined)} onChange={(day) => onChange(storedDay(day))} />;
}

/** Supplier, contact person, dates, numbers and the running totals of a purchase order. */
export function PurchaseOrderHeaderPanel({
  control,
  setValue,
  isEditPage,
  supplierLocked = isEditPage,
  contactPersonLocked = false,
  poNumberAutoMode,
}: PurchaseOrderHeaderPanelProps) {
  const supplier = useController({ control, name: "idOfSupplier" });
  const contactPerson = useController({ control, name: "idOfSupplierContactPerson" });
  const dateOfPo = useController({ control, name: "dateOfPo" });
  const offerDate = useController({ control, name: "offerDate" });
  const poNumber = useController({ control, name: "poNumber" });
  const quotationNo = useController({ control, name: "supplierQuotationNo" });
  const lines = useWatch({ control, name: "products" });

  // Only the user's own change of supplier empties what belonged to the old one; a form reset (a loaded
  // or copied order) keeps its contact person and lines.
  const changeSupplier = (id: string) => {
    if (id === supplier.field.value) return;
    supplier.field.onChange(id);
    setValue("idOfSupplierContactPerson", null, { shouldDirty: true });
    (lines ?? []).forEach((_, index) => {
      setValue(`products.${index}.productCategory`, "", { shouldDirty: true });
      setValue(`products.${index}.idOfProductCode`, "", { shouldDirty: true });
      setValue(`products.${index}.make`, [], { shouldDirty: true });
    });
  };

  return (
    <section aria-label="Purchase order details" className="grid gap-3 md:grid-cols-4">
      <SupplierSearch
        label="Supplier Name"
        placeholder="Select Supplier"
        value={supplier.field.value}
        onChange={changeSupplier}
        isDisabled={supplierLocked}
      />
      <SupplierContactPersonSearch
        label="Supplier Contact Person Name"
        placeholder="Select Supplier Contact Person"
        supplierId={supplier.field.value}
        value={contactPerson.field.value}
        onChange={contactPerson.field.onChange}
        isDisabled={contactPersonLocked}
      />
      <StoredDayField label="Date of PO Generation" value={dateOfPo.field.value} onChange={dateOfPo.field.onChange} />
      <Labelled label="PO Number">
        <input
          className={fieldBoxClass()}
          value={poNumber.field.value ?? ""}
          disabled={poNumberAutoMode}
          placeholder={poNumberAutoMode ? undefined : "Enter PO Number"}
          onChange={(event) => poNumber.field.onChange(event.target.value)}
        />
      </Labelled>
      <Labelled label="Supplier Quotation No">
        <input
          className={fieldBoxClass()}
          value={quotationNo.field.value ?? ""}
          maxLength={200}
          placeholder="Vendor's offer/quotation ref"
          onChange={(event) => quotationNo.field.onChange(event.target.value)}
        />
      </Labelled>
      <StoredDayField label="Offer Date" value={offerDate.field.value} onChange={offerDate.field.onChange} />
      <POTotal lines={lines} />
    </section>
  );
}

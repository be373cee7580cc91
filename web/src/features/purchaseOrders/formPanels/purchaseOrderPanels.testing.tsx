// The header and the line panels in one react-hook-form form, as a page holds them: for component
// tests and the end-to-end fixture page.
import { useEffect, useRef } from "react";
import { useFieldArray, useForm, useWatch } from "react-hook-form";
import { ColumnLabels, newPurchaseOrderLine, type PurchaseOrderFormLine, type PurchaseOrderFormValues } from "@/features/purchaseOrders";
import { PurchaseOrderHeaderPanel } from "./PurchaseOrderHeaderPanel";
import { PurchaseOrderLinePanel } from "./PurchaseOrderLinePanel";

export const line = (patch: Partial<PurchaseOrderFormLine> = {}): PurchaseOrderFormLine => ({ ...newPurchaseOrderLine(), ...patch });
export const blank = (): PurchaseOrderFormValues => ({
  idOfSupplier: "",
  idOfSupplierContactPerson: null,
  dateOfPo: null,
  poNumber: "",
  supplierQuotationNo: "",
  offerDate: null,
  products: [line(), line()],
});

export type HarnessProps = {
  loaded?: PurchaseOrderFormValues;
  isEditPage?: boolean;
  supplierLocked?: boolean;
  onValues?: (values: PurchaseOrderFormValues) => void;
};

/** A page's form in miniature: the header and one panel per line, loaded by a reset after the first render as the pages do. */
export function PanelsForm({ loaded, isEditPage = false, supplierLocked, onValues }: HarnessProps) {
  const form = useForm<PurchaseOrderFormValues>({ defaultValues: blank() });
  const lines = useFieldArray({ control: form.control, name: "products" });
  const supplierId = useWatch({ control: form.control, name: "idOfSupplier" });
  const values = useWatch({ control: form.control }) as PurchaseOrderFormValues;
  const report = useRef(onValues);
  useEffect(() => {
    report.current?.(values);
  });
  useEffect(() => {
    if (loaded) form.reset(loaded);
    // Loaded once, as a page does.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return (
    <form>
      <PurchaseOrderHeaderPanel
        control={form.control}
        setValue={form.setValue}
        isEditPage={isEditPage}
        supplierLocked={supplierLocked}
        poNumberAutoMode={false}
      />
      <ColumnLabels />
      {lines.fields.map((field, index) => (
        <PurchaseOrderLinePanel
          key={field.id}
          control={form.control}
          index={index}
          fieldId={field.id}
          setValue={form.setValue}
          supplierId={supplierId}
          isCollapsed={false}
          onToggleCollapse={() => undefined}
          onRemove={() => lines.remove(index)}
          onMoveUp={() => undefined}
          onMoveDown={() => undefined}
          initialDescription={loaded?.products[index]?.description}
        />
      ))}
    </form>
  );
}

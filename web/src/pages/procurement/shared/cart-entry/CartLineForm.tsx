import type { CartSupplierMatch } from "@vornhal/model/records/sourcingCart";
import { useModal } from "@/core/modals";
import { SimpleLexicalEditor } from "@/features/editors";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import { MakeSelector } from "@/shared/pickers";
import { CartSupplierTable, fetchSupplierContacts, pickSupplierContacts, tickedSuppliers, toggleSupplierTick } from "@/features/sourcing";
import { isQuantityText } from "./cartLineRules";
import type { CartLine } from "./useCartLine";

export type CartLineFormProps = {
  line: CartLine;
  addLabel: string;
  busy: boolean;
  onAdd: () => void;
};

const label = (text: string) => <span className="text-sm font-medium">{text}</span>;

/** One product line for the cart: product, quantity, makes, description, and whom it goes to. */
export function CartLineForm({ line, addLabel, busy, onAdd }: CartLineFormProps) {
  const { showModal } = useModal();
  const { values, recipients, setRecipients } = line;

  const toggle = async (supplier: CartSupplierMatch) => {
    const update = await toggleSupplierTick(supplier, recipients, {
      pickContacts: (picked) => pickSupplierContacts(showModal, picked),
      readContacts: fetchSupplierContacts,
    });
    if (update) setRecipients(update);
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-1 gap-3 md:grid-cols-4">
        <ProductHeadSearch label={label("Product Head")} placeholder="Select Product Head" value={values.productHeadId} onChange={line.changeHead} />
        <ProductCodeSearch
          label={label("Product Code")}
          placeholder="Select Product Code"
          headId={values.productHeadId}
          value={values.productCodeId}
          onChange={line.changeCode}
        />
        <label className="flex flex-col gap-1">
          {label("Quantity")}
          <input
            type="number"
            min={0}
            step="any"
            inputMode="decimal"
            placeholder="e.g. 25"
            className={fieldBoxClass()}
            value={values.quantity ?? ""}
            onChange={(event) => {
              const text = event.target.value;
              if (isQuantityText(text)) line.change("quantity", text === "" ? null : Number(text));
            }}
          />
        </label>
        <label className="flex flex-col gap-1">
          {label("HSN")}
          <input readOnly placeholder="—" className={fieldBoxClass()} value={values.hsnCode === null ? "" : String(Math.trunc(values.hsnCode))} />
        </label>
      </div>
      <MakeSelector
        value={values.makes}
        onChange={(ids) => line.change("makes", ids)}
        productHead={values.productHeadId || null}
        disabledHint={values.productHeadId ? undefined : "Pick a product head first"}
      />
      <SimpleLexicalEditor ref={line.editor} placeholder="Add a description for the supplier…" />
      <CartSupplierTable
        productHeadId={values.productHeadId}
        selectedMakes={values.makes}
        ticked={tickedSuppliers(recipients)}
        onTickToggle={(supplier) => void toggle(supplier)}
      />
      <div className="flex justify-end">
        <Button isLoading={busy} isDisabled={busy} onPress={onAdd}>
          {addLabel}
        </Button>
      </div>
    </div>
  );
}

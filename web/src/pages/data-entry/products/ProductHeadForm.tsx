import type { ModalResolve } from "@/core/modals";
import { Button, InfoIcon, PageTabs } from "@/shared/kit";
import { MakeMultiSelect, UnitSelector } from "@/features/masterRecords";
import { searchProductUnitOptions } from "@/shared/pickers";
import { TextField } from "@/shared/forms";
import { DescriptionField } from "../shared/products/DescriptionField";
import { CheckField, HsnField, TaxRateField } from "../shared/products/ProductFormFields";
import { HEAD_TABS, type HeadTab } from "./headForm";
import { useProductHeadForm } from "./useProductHeadForm";

export type ProductHeadFormProps = {
  /** The head to edit; empty to add one. */
  _id?: string;
  /** Shown in the edit heading until the head is read. */
  name?: string;
  /** Resolves the modal: true after a save. */
  res: ModalResolve<boolean>;
};

/** "Add Product Head" / "Edit Product Head: <name>", two tabs over one form. */
export function ProductHeadForm({ _id, name, res }: ProductHeadFormProps) {
  const form = useProductHeadForm(_id, (saved) => res(saved));
  const { values, errors, set } = form;
  const editing = Boolean(_id);

  return (
    <form
      className="flex flex-col gap-4 p-6"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        void form.submit();
      }}
    >
      <h2 className="text-xl font-semibold">{editing ? `Edit Product Head: ${name ?? values.name}` : "Add Product Head"}</h2>
      <PageTabs tabs={[...HEAD_TABS]} active={form.tab} onChange={(key) => form.setTab(key as HeadTab)} />
      <div className={form.tab === "details" ? "grid gap-4 sm:grid-cols-2" : "hidden"}>
        <TextField label="Product Head Name" placeholder="e.g. Steel Pipes" value={values.name} onChange={set("name")} error={errors.name} />
        <TextField
          label="External Display Name"
          hint={<InfoIcon id="external-display-head" />}
          placeholder="e.g. Steel Pipes (shown on quotations & emails)"
          value={values.externalDisplayHead}
          onChange={set("externalDisplayHead")}
          error={errors.externalDisplayHead}
        />
        <div className="sm:col-span-2">
          {form.loaded ? (
            <DescriptionField
              key={form.editorKey}
              label="Default Description"
              initialState={values.defaultDescription}
              onChange={set("defaultDescription")}
              error={errors.defaultDescription}
            />
          ) : null}
        </div>
        <HsnField
          label="Default HSN Code"
          placeholder="e.g. 7304"
          value={values.defaultHSNcode}
          onChange={set("defaultHSNcode")}
          error={errors.defaultHSNcode}
        />
        <TaxRateField label="Default Tax Rate" value={values.defaultTaxRate} onChange={set("defaultTaxRate")} error={errors.defaultTaxRate} />
        <CheckField
          label="HSN code is same for all product codes"
          description="You will not be able to change the HSN code while adding a Product Code or Enquiry."
          checked={values.isHSNcodeSameForAllCodes}
          onChange={set("isHSNcodeSameForAllCodes")}
        />
        <CheckField
          label="Tax rate is same for all product codes"
          description="You will not be able to change the tax rate while adding a Product Code or Enquiry."
          checked={values.isTaxRateSameForAllCodes}
          onChange={set("isTaxRateSameForAllCodes")}
        />
      </div>
      <div className={form.tab === "units" ? "flex flex-col gap-4" : "hidden"}>
        <UnitSelector
          label="Allowed Units"
          onSearch={searchProductUnitOptions}
          selectedIds={values.allowedUnit}
          onChange={set("allowedUnit")}
          error={errors.allowedUnit}
        />
        <MakeMultiSelect label="Allowed Makes" selectedIds={values.allowedMakes} onChange={set("allowedMakes")} error={errors.allowedMakes} />
      </div>
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)} isDisabled={form.saving}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={form.saving || !form.loaded}>
          {form.saving ? "Saving…" : editing ? "Save Changes" : "+ Add Product Head"}
        </Button>
      </div>
    </form>
  );
}

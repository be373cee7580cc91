import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import { UnitSelector } from "@/features/masterRecords";
import { TextField } from "@/shared/forms";
import { DescriptionField } from "../../shared/products/DescriptionField";
import { CheckField, HsnField, TaxRateField } from "../../shared/products/ProductFormFields";
import { useProductCodeEditor, type CodeEditorTarget } from "./useProductCodeEditor";

export type ProductCodeEditorProps = CodeEditorTarget & {
  headName?: string;
  /** View only: no checkboxes, no save. */
  readOnly?: boolean;
  res: ModalResolve<boolean>;
};

/** "Add Product Code", "Edit Product Code" or "View Product Code" under one head. */
export function ProductCodeEditor({ headName, readOnly = false, res, ...target }: ProductCodeEditorProps) {
  const editor = useProductCodeEditor(target, (saved) => res(saved));
  const { values, errors, set, units } = editor;
  const { head } = target;
  const adding = !target.codeId;
  const title = adding ? "Add Product Code" : readOnly ? "View Product Code" : "Edit Product Code";

  return (
    <form
      className="flex flex-col gap-4 p-6"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        if (!readOnly) void editor.submit();
      }}
    >
      <div>
        <h2 className="text-xl font-semibold">{title}</h2>
        {headName ? <p className="mt-1 text-sm text-muted">Product Head : {headName}</p> : null}
      </div>
      <fieldset className="grid gap-4 sm:grid-cols-2" disabled={readOnly}>
        <div className="sm:col-span-2">
          <TextField label="Product Code Name" placeholder="e.g. ERW Pipe 25mm" value={values.name} onChange={set("name")} error={errors.name} />
        </div>
        <div className="sm:col-span-2">
          <UnitSelector
            label="Allowed Units"
            allUnits={units}
            selectedIds={values.allowedUnit}
            onChange={set("allowedUnit")}
            error={errors.allowedUnit}
            disabled={readOnly}
          />
        </div>
        <div className="sm:col-span-2">
          {editor.loaded ? (
            <DescriptionField
              key={editor.editorKey}
              label="Default Description"
              initialState={values.defaultDescription}
              onChange={set("defaultDescription")}
              readOnly={readOnly}
              error={errors.defaultDescription}
            />
          ) : null}
        </div>
        <HsnField label="HSN Code" value={values.hsnCode} onChange={set("hsnCode")} error={errors.hsnCode} disabled={head.isHSNcodeSameForAllCodes} />
        <TaxRateField
          label="Default Tax Rate"
          value={values.defaultTaxRate}
          onChange={set("defaultTaxRate")}
          error={errors.defaultTaxRate}
          disabled={head.isTaxRateSameForAllCodes}
        />
        {readOnly ? null : (
          <>
            <CheckField
              label="HSN Code is always the same"
              description="You will not be able to change the HSN Code while adding an Enquiry."
              checked={values.isHsnSameAlways}
              onChange={set("isHsnSameAlways")}
              disabled={head.isHSNcodeSameForAllCodes}
            />
            <CheckField
              label="Tax rate is always the same"
              description="You will not be able to change the tax rate while adding an Enquiry."
              checked={values.isTaxRateSameAlways}
              onChange={set("isTaxRateSameAlways")}
              disabled={head.isTaxRateSameForAllCodes}
            />
          </>
        )}
      </fieldset>
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)} isDisabled={editor.saving}>
          {readOnly ? "Close" : "Cancel"}
        </Button>
        {readOnly ? null : (
          <Button type="submit" isDisabled={editor.saving || !editor.loaded}>
            {editor.saving ? "Saving…" : adding ? "+ Add Product Code" : "Save Changes"}
          </Button>
        )}
      </div>
    </form>
  );
}

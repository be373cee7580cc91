import type { ModalResolve } from "@/core/modals";
import { CenteredLoader } from "@/shared/kit";
import { MakeMultiSelect, ProductHeadMultiSelect } from "@/features/masterRecords";
import { TextField } from "@/shared/forms";
import { AddressFields, TabPanel, TabbedDialogForm, TermsEditor } from "@/features/parties";
import { useSupplierEditor, type SupplierEditorTarget, type SupplierTab } from "./useSupplierEditor";

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "business", label: "Business & Tax" },
  { key: "members", label: "Makes & Categories" },
];

/** The "Add Supplier" and "Edit Supplier" dialog (full cover); resolves true once saved. */
export function SupplierFormModal({ target, res }: { target: SupplierEditorTarget; res: ModalResolve<boolean> }) {
  const { mode, form, update, errors, tab, setTab, saving, ready, submit } = useSupplierEditor(target, res);
  return (
    <TabbedDialogForm
      title={mode === "add" ? "Add Supplier" : "Edit Supplier"}
      tabs={TABS}
      tab={tab}
      onTab={(key) => setTab(key as SupplierTab)}
      onSubmit={() => void submit()}
      onCancel={() => res(false)}
      saving={saving}
      submitDisabled={!ready}
      submitLabel={mode === "add" ? "Add Supplier" : "Update Supplier"}
      fill
    >
      {mode === "edit" && !ready ? (
        <CenteredLoader />
      ) : (
        <>
          <TabPanel active={tab === "basic"}>
            <TextField label="Supplier Name" value={form.name} onChange={(name) => update({ name })} error={errors.name} />
            <AddressFields value={form.address} onChange={(address) => update({ address })} />
          </TabPanel>
          <TabPanel active={tab === "business"} className="gap-4">
            <TextField
              label="GST Number"
              placeholder="22AAAAA0000A1Z5"
              value={form.gstNumber}
              onChange={(gstNumber) => update({ gstNumber })}
              error={errors.gstNumber}
            />
            <section className="flex flex-col gap-3 rounded-2xl border border-border p-4">
              <h3 className="text-sm font-semibold">Customisation</h3>
              {ready ? (
                <TermsEditor
                  label="Default PO Terms & Conditions"
                  placeholder="Enter default terms for purchase orders to this supplier…"
                  initialTerms={form.defaultPOTerms}
                  onChange={(defaultPOTerms) => update({ defaultPOTerms })}
                  error={errors.defaultPOTerms}
                />
              ) : (
                <CenteredLoader minHeight={120} />
              )}
            </section>
          </TabPanel>
          <TabPanel active={tab === "members"} className="gap-4">
            <MakeMultiSelect
              label="Makes / Manufacturers"
              placeholder="Search makes..."
              selectedIds={form.makes}
              onChange={(makes) => update({ makes })}
            />
            <ProductHeadMultiSelect
              label="Product Categories"
              placeholder="Search product categories..."
              selectedIds={form.productCategory}
              onChange={(productCategory) => update({ productCategory })}
            />
          </TabPanel>
        </>
      )}
    </TabbedDialogForm>
  );
}

import type { ModalResolve } from "@/core/modals";
import { CenteredLoader } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { AddressFields, TabPanel, TabbedDialogForm, TermsEditor } from "@/features/parties";
import { useCustomerEditor, type CustomerEditorTarget, type CustomerTab } from "./useCustomerEditor";

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "business", label: "Business & Tax" },
  { key: "custom", label: "Customizations" },
];

/** The "Add Customer" and "Edit Customer" dialog; resolves true once saved. */
export function CustomerFormModal({ target, res }: { target: CustomerEditorTarget; res: ModalResolve<boolean> }) {
  const { mode, form, update, errors, tab, setTab, saving, ready, submit } = useCustomerEditor(target, res);
  return (
    <TabbedDialogForm
      title={mode === "add" ? "Add Customer" : "Edit Customer"}
      tabs={TABS}
      tab={tab}
      onTab={(key) => setTab(key as CustomerTab)}
      onSubmit={() => void submit()}
      onCancel={() => res(false)}
      saving={saving}
      submitDisabled={!ready}
      submitLabel={mode === "add" ? "Add Customer" : "Update Customer"}
    >
      {mode === "edit" && !ready ? (
        <CenteredLoader />
      ) : (
        <>
          <TabPanel active={tab === "basic"}>
            <TextField
              label="Customer Name"
              value={form.customerName}
              onChange={(customerName) => update({ customerName })}
              error={errors.customerName}
            />
            <AddressFields
              value={form.address}
              onChange={(address) => update({ address })}
              errors={{ state: errors.state, postalCode: errors.postalCode }}
            />
          </TabPanel>
          <TabPanel active={tab === "business"}>
            <TextField
              label="GST Number"
              placeholder="22AAAAA0000A1Z5"
              value={form.gstNumber}
              onChange={(gstNumber) => update({ gstNumber })}
              error={errors.gstNumber}
            />
          </TabPanel>
          <TabPanel active={tab === "custom"}>
            {ready ? (
              <TermsEditor
                label="Default Quotation Terms"
                initialTerms={form.defaultQuotationTerms}
                onChange={(defaultQuotationTerms) => update({ defaultQuotationTerms })}
                error={errors.defaultQuotationTerms}
              />
            ) : (
              <CenteredLoader minHeight={120} />
            )}
            <TextField
              label="Default Invoice Terms"
              rows={4}
              value={form.defaultInvoiceTerms}
              onChange={(defaultInvoiceTerms) => update({ defaultInvoiceTerms })}
              error={errors.defaultInvoiceTerms}
            />
          </TabPanel>
        </>
      )}
    </TabbedDialogForm>
  );
}

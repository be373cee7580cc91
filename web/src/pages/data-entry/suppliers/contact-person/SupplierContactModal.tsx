import { useMemo, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { PrimaryContactFields, SalutationField, SecondaryContactFields, TabPanel, TabbedDialogForm } from "@/features/parties";
import { addSupplierContact, updateSupplierContact } from "./supplierContactRequests";
import {
  hasSupplierContactChanges,
  supplierContactFormFrom,
  supplierContactPayload,
  validateSupplierContact,
  type SupplierContactErrors,
  type SupplierContactField,
  type SupplierContactForm,
} from "./supplierContactForm";

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "additional", label: "Additional Details" },
];

export type SupplierContactTarget = { mode: "add"; supplierId: string } | { mode: "edit"; id: string; record: Record<string, unknown> };

/** "Add Contact Person" and "Edit Contact Person" of a supplier; resolves true once saved. */
export function SupplierContactModal({ target, res }: { target: SupplierContactTarget; res: ModalResolve<boolean> }) {
  const original = useMemo(() => supplierContactFormFrom(target.mode === "edit" ? target.record : undefined), [target]);
  const [form, setForm] = useState<SupplierContactForm>(original);
  const [errors, setErrors] = useState<SupplierContactErrors>({});
  const [tab, setTab] = useState("basic");
  const [saving, setSaving] = useState(false);
  const set = (field: SupplierContactField) => (value: string) => setForm((previous) => ({ ...previous, [field]: value }));

  const submit = async () => {
    const found = validateSupplierContact(form, target.mode, target.mode === "add" ? target.supplierId : "");
    setErrors(found);
    if (found.supplier) showToast(found.supplier, { variant: "danger" });
    if (Object.keys(found).length > 0) {
      setTab(found.name || found.email ? "basic" : "additional");
      return;
    }
    if (target.mode === "edit" && !hasSupplierContactChanges(form, original)) {
      showToast("No changes detected.", { variant: "warning" });
      return;
    }
    setSaving(true);
    const token = target.mode === "edit" ? globalLoader.show("Updating contact person...") : undefined;
    try {
      const payload = supplierContactPayload(form);
      const result = target.mode === "edit" ? await updateSupplierContact(target.id, payload) : await addSupplierContact(payload, target.supplierId);
      if (result.ok) {
        showToast(target.mode === "edit" ? "Contact person updated successfully!" : "Contact person added successfully!", { variant: "success" });
        res(true);
        return;
      }
      console.error(`Failed to ${target.mode === "edit" ? "update" : "add"} contact person:`, result.message);
      showToast(result.message, { variant: "danger" });
    } finally {
      if (token) globalLoader.hide(token);
      setSaving(false);
    }
  };

  const editing = target.mode === "edit";
  return (
    <TabbedDialogForm
      title={editing ? "Edit Contact Person" : "Add Contact Person"}
      tabs={TABS}
      tab={tab}
      onTab={setTab}
      onSubmit={() => void submit()}
      onCancel={() => res(false)}
      saving={saving}
      submitLabel={editing ? "Update Contact Person" : "+ Add Contact Person"}
    >
      <TabPanel active={tab === "basic"} className="grid gap-3 sm:grid-cols-2">
        <SalutationField value={form.salutation} onChange={set("salutation")} />
        <TextField label="Full Name" value={form.name} onChange={set("name")} error={errors.name} />
        <PrimaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
      <TabPanel active={tab === "additional"} className="grid content-start gap-3 sm:grid-cols-2">
        <SecondaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
    </TabbedDialogForm>
  );
}

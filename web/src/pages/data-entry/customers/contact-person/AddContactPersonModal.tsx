import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { showToast } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { PrimaryContactFields, SalutationField, SecondaryContactFields, TabPanel, TabbedDialogForm } from "@/features/parties";
import { addContactPerson } from "./contactPersonRequests";
import {
  emptyNewContactPerson,
  newContactPersonPayload,
  validateNewContactPerson,
  type NewContactPersonErrors,
  type NewContactPersonForm,
} from "./newContactPersonForm";

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "additional", label: "Additional Details" },
];

/** "Add Contact Person" for one customer; resolves true once added. */
export function AddContactPersonModal({ customerId, res }: { customerId: string; res: ModalResolve<boolean> }) {
  const [form, setForm] = useState<NewContactPersonForm>(emptyNewContactPerson);
  const [errors, setErrors] = useState<NewContactPersonErrors>({});
  const [tab, setTab] = useState("basic");
  const [saving, setSaving] = useState(false);
  const set = (field: keyof NewContactPersonForm) => (value: string) => setForm((previous) => ({ ...previous, [field]: value }));

  const submit = async () => {
    const found = validateNewContactPerson(form, customerId);
    setErrors(found);
    if (found.company) showToast(found.company, { variant: "danger" });
    if (Object.keys(found).length > 0) {
      setTab(found.secondaryEmail && Object.keys(found).length === 1 ? "additional" : "basic");
      return;
    }
    setSaving(true);
    try {
      const result = await addContactPerson(newContactPersonPayload(form, customerId));
      if (result.ok) {
        setForm(emptyNewContactPerson());
        showToast("Contact person added successfully!", { variant: "success" });
        res(true);
        return;
      }
      console.error("Failed to add contact person:", result.message);
      showToast(result.message || "Failed to add contact person.", { variant: "danger" });
    } finally {
      setSaving(false);
    }
  };

  return (
    <TabbedDialogForm
      title="Add Contact Person"
      tabs={TABS}
      tab={tab}
      onTab={setTab}
      onSubmit={() => void submit()}
      onCancel={() => res(false)}
      saving={saving}
      savingLabel="Saving…"
      submitLabel="+ Add Contact Person"
    >
      <TabPanel active={tab === "basic"} className="grid gap-3 sm:grid-cols-2">
        <SalutationField value={form.salutation} onChange={set("salutation")} />
        <span className="hidden sm:block" />
        <TextField label="First Name" value={form.firstName} onChange={set("firstName")} error={errors.firstName} />
        <TextField label="Last Name" value={form.lastName} onChange={set("lastName")} error={errors.lastName} />
        <PrimaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
      <TabPanel active={tab === "additional"} className="grid content-start gap-3 sm:grid-cols-2">
        <SecondaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
    </TabbedDialogForm>
  );
}

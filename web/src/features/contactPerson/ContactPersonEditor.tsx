import { useMemo, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { TextField } from "@/shared/forms";
import { TabPanel, TabbedDialogForm } from "@/features/parties";
import { PrimaryContactFields, SecondaryContactFields } from "./ContactFields";
import { SalutationField } from "./FormFields";
import { CONTACT_PERSON_KINDS, type ContactPersonField, type ContactPersonKind } from "./contactPersonKinds";
import {
  contactPersonBody,
  contactPersonFormFrom,
  hasContactPersonChanges,
  validateContactPerson,
  type ContactPersonErrors,
  type ContactPersonForm,
} from "./contactPersonForm";
import { addContactPerson, updateContactPerson } from "./contactPersonWrites";

export type ContactPersonTarget = { mode: "add"; ownerId: string } | { mode: "edit"; id: string; record?: Record<string, unknown> };

export type ContactPersonEditorProps = {
  kind: ContactPersonKind;
  target: ContactPersonTarget;
  /** Resolves the modal: true once the person is saved. */
  res: ModalResolve<boolean>;
};

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "additional", label: "Additional Details" },
];

/** Fields whose messages show under an input; any other refusal is toasted. */
const SHOWN_FIELDS = new Set(["firstName", "lastName", "name", "email", "secondaryEmail"]);

const ADD = {
  title: "Add Contact Person",
  success: "Contact person added successfully!",
  failureLog: "Failed to add contact person:",
};
const EDIT = {
  title: "Edit Contact Person",
  success: "Contact person updated successfully!",
  failureLog: "Failed to update contact person:",
};

/** "Add Contact Person" and "Edit Contact Person" of a customer's or a supplier's contact person. */
export function ContactPersonEditor({ kind, target, res }: ContactPersonEditorProps) {
  const rules = CONTACT_PERSON_KINDS[kind];
  const editing = target.mode === "edit";
  const texts = editing ? EDIT : ADD;
  const original = useMemo(() => contactPersonFormFrom(target.mode === "edit" ? target.record : undefined), [target]);
  const [form, setForm] = useState<ContactPersonForm>(original);
  const [errors, setErrors] = useState<ContactPersonErrors>({});
  const [tab, setTab] = useState("basic");
  const [saving, setSaving] = useState(false);
  const set = (field: ContactPersonField) => (value: string) => setForm((previous) => ({ ...previous, [field]: value }));

  const submit = async () => {
    const fields = contactPersonBody(rules, target.mode, form);
    const body = target.mode === "add" ? { ...fields, [rules.owner]: target.ownerId } : fields;
    const found = validateContactPerson(rules, target.mode, body);
    setErrors(found);
    const unshown = Object.entries(found).find(([field]) => !SHOWN_FIELDS.has(field));
    if (unshown?.[1]) showToast(unshown[1], { variant: "danger" });
    const refused = Object.keys(found);
    if (refused.length > 0) {
      setTab(refused.every((field) => field === "secondaryEmail") ? "additional" : "basic");
      return;
    }
    if (editing && !hasContactPersonChanges(rules, form, original)) {
      showToast("No changes detected.", { variant: "warning" });
      return;
    }
    setSaving(true);
    const token = editing ? globalLoader.show("Updating contact person...") : undefined;
    try {
      const result = target.mode === "edit" ? await updateContactPerson(rules, target.id, body) : await addContactPerson(rules, body);
      if (result.ok) {
        if (!editing) setForm(contactPersonFormFrom());
        showToast(texts.success, { variant: "success" });
        res(true);
        return;
      }
      console.error(texts.failureLog, result.message);
      showToast(result.message, { variant: "danger" });
    } finally {
      if (token) globalLoader.hide(token);
      setSaving(false);
    }
  };

  return (
    <TabbedDialogForm
      title={texts.title}
      tabs={TABS}
      tab={tab}
      onTab={setTab}
      onSubmit={() => void submit()}
      onCancel={() => res(false)}
      saving={saving}
      savingLabel={rules.savingLabel}
      submitLabel={editing ? rules.updateLabel : "+ Add Contact Person"}
    >
      <TabPanel active={tab === "basic"} className="grid gap-3 sm:grid-cols-2">
        <SalutationField value={form.salutation} onChange={set("salutation")} />
        {rules.names.length > 1 ? <span className="hidden sm:block" /> : null}
        {rules.names.map(({ key, label }) => (
          <TextField key={key} label={label} value={form[key]} onChange={set(key)} error={errors[key]} />
        ))}
        <PrimaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
      <TabPanel active={tab === "additional"} className="grid content-start gap-3 sm:grid-cols-2">
        <SecondaryContactFields form={form} set={set} errors={errors} />
      </TabPanel>
    </TabbedDialogForm>
  );
}

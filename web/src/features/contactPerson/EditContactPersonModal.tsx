import { useMemo, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { apiClient, callService } from "@/core/service";
import { mergeClassNames } from "@/core/theme";
import { Button, PageTabs, showToast } from "@/shared/kit";
import {
  SALUTATIONS,
  formFrom,
  hasChanges,
  validateContactPerson,
  type ContactPersonErrors,
  type ContactPersonField,
  type ContactPersonForm,
} from "./contactPersonForm";
import { SECONDARY_PHONE_DISPLAY_MAX, fitPhoneDigits, groupPhoneDigits } from "./phoneDigits";

export type EditContactPersonModalProps = {
  _id: string;
  defaultData?: Partial<Record<ContactPersonField, unknown>>;
  /** Resolves the modal: true after a successful update. */
  res: ModalResolve<boolean>;
};

const TABS = [
  { key: "basic", label: "Basic Info" },
  { key: "additional", label: "Additional Details" },
];

const inputClass = "h-10 w-full rounded-xl border bg-field px-3 text-sm outline-none focus:border-accent";

type FieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
  placeholder?: string;
  type?: string;
  inputMode?: "tel" | "email" | "text";
};

function Field({ label, value, onChange, error, placeholder, type = "text", inputMode }: FieldProps) {
  return (
    <label className="flex flex-col gap-1 text-sm">
      <span className="font-medium">{label}</span>
      <input
        className={mergeClassNames(inputClass, error ? "border-danger" : "border-border")}
        type={type}
        inputMode={inputMode}
        value={value}
        placeholder={placeholder}
        aria-invalid={Boolean(error) || undefined}
        onChange={(event) => onChange(event.target.value)}
      />
      {error ? <span className="text-xs text-danger">{error}</span> : null}
    </label>
  );
}

/** The "Edit Contact Person" modal of a customer's contact person. */
export function EditContactPersonModal({ _id, defaultData, res }: EditContactPersonModalProps) {
  const original = useMemo(() => formFrom(defaultData), [defaultData]);
  const [form, setForm] = useState<ContactPersonForm>(original);
  const [errors, setErrors] = useState<ContactPersonErrors>({});
  const [tab, setTab] = useState("basic");
  const [saving, setSaving] = useState(false);

  const set = (field: ContactPersonField) => (value: string) => setForm((previous) => ({ ...previous, [field]: value }));
  const setPhone = (field: "phoneNumber" | "secondaryPhoneNumber", maxDisplay?: number) => (value: string) =>
    set(field)(fitPhoneDigits(value, maxDisplay));

  const submit = async () => {
    const found = validateContactPerson(form);
    setErrors(found);
    if (Object.keys(found).length > 0) {
      setTab("basic");
      return;
    }
    if (!hasChanges(form, original)) {
      showToast("No changes detected.", { variant: "warning" });
      return;
    }
    setSaving(true);
    const token = globalLoader.show("Updating contact person...");
    try {
      const result = await callService(apiClient.post("/api/v1/records/contact-person/update", { ...form, _id }));
      if (result.ok) {
        showToast("Contact person updated successfully!", { variant: "success" });
        res(true);
        return;
      }
      console.error("Failed to update contact person:", result.message);
      showToast(result.message, { variant: "danger" });
    } finally {
      globalLoader.hide(token);
      setSaving(false);
    }
  };

  return (
    <form
      className="flex flex-col gap-4 p-6"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <h2 className="text-xl font-semibold">Edit Contact Person</h2>
      <PageTabs tabs={TABS} active={tab} onChange={setTab} />
      {tab === "basic" ? (
        <div className="grid gap-3 sm:grid-cols-2">
          <label className="flex flex-col gap-1 text-sm">
            <span className="font-medium">Salutation</span>
            <select className={mergeClassNames(inputClass, "border-border")} value={form.salutation} onChange={(event) => set("salutation")(event.target.value)}>
              {SALUTATIONS.map((option) => (
                <option key={option.label} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
          <span className="hidden sm:block" />
          <Field label="First Name" value={form.firstName} onChange={set("firstName")} error={errors.firstName} placeholder="e.g. Asha" />
          <Field label="Last Name" value={form.lastName} onChange={set("lastName")} error={errors.lastName} placeholder="e.g. Rao" />
          <Field label="Email" type="email" inputMode="email" value={form.email} onChange={set("email")} error={errors.email} placeholder="name@company.com" />
          <Field label="Phone Number" inputMode="tel" value={groupPhoneDigits(form.phoneNumber)} onChange={setPhone("phoneNumber")} placeholder="9876 5432 10" />
          <Field label="Post / Job Title" value={form.post} onChange={set("post")} placeholder="e.g. Purchase Manager" />
        </div>
      ) : (
        <div className="grid gap-3 sm:grid-cols-2">
          <Field label="Secondary Email" type="email" inputMode="email" value={form.secondaryEmail} onChange={set("secondaryEmail")} placeholder="name@company.com" />
          <Field
            label="Secondary Phone Number"
            inputMode="tel"
            value={groupPhoneDigits(form.secondaryPhoneNumber)}
            onChange={setPhone("secondaryPhoneNumber", SECONDARY_PHONE_DISPLAY_MAX)}
            placeholder="9876 5432 10"
          />
        </div>
      )}
      <div className="flex justify-end gap-3">
        <Button type="button" variant="secondary" onPress={() => res(false)} isDisabled={saving}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={saving}>
          {saving ? "Saving…" : "+ Update Contact Person"}
        </Button>
      </div>
    </form>
  );
}

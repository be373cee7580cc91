import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { usePartyRecordForm } from "@/shared/parties";
import { addCustomer, fetchCustomer, updateCustomer } from "./customerRequests";
import {
  TAB_OF_FIELD,
  customerFormFrom,
  emptyCustomerForm,
  validateCustomer,
  type CustomerErrors,
  type CustomerForm,
  type CustomerFormMode,
} from "./customerForm";

export type CustomerEditorTarget = { mode: "add" } | { mode: "edit"; id: string };
export type CustomerTab = "basic" | "business" | "custom";

/** State and requests of the customer dialog; it resolves true once the customer is saved. */
export function useCustomerEditor(target: CustomerEditorTarget, res: ModalResolve<boolean>) {
  const mode: CustomerFormMode = target.mode;
  const editId = target.mode === "edit" ? target.id : null;
  const { form, update, ready } = usePartyRecordForm<CustomerForm>({
    editId,
    emptyForm: emptyCustomerForm,
    formFrom: customerFormFrom,
    fetchRecord: fetchCustomer,
    loadingTitle: "Loading customer...",
    loadFailedText: "Failed to load customer",
    onLoadFailed: () => res(false),
    defaultTerms: { kind: "quotation-personalisation", apply: (previous, defaultQuotationTerms) => ({ ...previous, defaultQuotationTerms }) },
  });
  const [errors, setErrors] = useState<CustomerErrors>({});
  const [tab, setTab] = useState<CustomerTab>("basic");
  const [saving, setSaving] = useState(false);

  const submit = async () => {
    const found = validateCustomer(form, mode);
    setErrors(found);
    const first = Object.keys(found)[0] as keyof CustomerErrors | undefined;
    if (first) {
      setTab(TAB_OF_FIELD[first]);
      return;
    }
    setSaving(true);
    const token = globalLoader.show(editId ? "Updating customer..." : "Saving customer...");
    try {
      const result = editId ? await updateCustomer(editId, form) : await addCustomer(form);
      if (result.ok) {
        if (result.message) showToast(result.message, { variant: "success" });
        res(true);
        return;
      }
      // A refusal keeps the dialog and everything typed in it.
      showToast(result.message, { variant: "danger" });
    } finally {
      globalLoader.hide(token);
      setSaving(false);
    }
  };

  return { mode, form, update, errors, tab, setTab, saving, ready, submit };
}

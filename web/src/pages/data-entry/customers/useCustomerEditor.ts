import type { ModalResolve } from "@/core/modals";
import { usePartyDialogSave, usePartyRecordForm } from "@/features/parties";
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
  const { errors, tab, setTab, saving, submit } = usePartyDialogSave<CustomerErrors, CustomerTab>({
    validate: () => validateCustomer(form, mode),
    tabOf: (field) => TAB_OF_FIELD[field],
    firstTab: "basic",
    savingTitle: editId ? "Updating customer..." : "Saving customer...",
    send: () => (editId ? updateCustomer(editId, form) : addCustomer(form)),
    res,
  });

  return { mode, form, update, errors, tab, setTab, saving, ready, submit };
}

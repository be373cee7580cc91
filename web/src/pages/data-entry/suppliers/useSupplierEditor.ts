import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { ServiceError, type ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";
import { usePartyRecordForm } from "@/shared/parties";
import { openWhereUsedModal, type WhereUsedBreakdown } from "@/shared/whereUsed";
import { addSupplier, fetchSupplier, updateSupplier, type MemberInUse } from "./supplierRequests";
import {
  emptySupplierForm,
  removedMemberType,
  supplierFormFrom,
  validateSupplier,
  type SupplierErrors,
  type SupplierForm,
  type SupplierFormMode,
} from "./supplierForm";

export type SupplierEditorTarget = { mode: "add" } | { mode: "edit"; id: string };
export type SupplierTab = "basic" | "business" | "members";

/**
 * Shows the where-used list of the first removed member still in use; proceeding
 * resends with `allowCascade`. Resolves with the saved reply's message, or null.
 */
async function confirmMemberRemoval(
  failure: ServiceFailure,
  before: SupplierForm,
  supplierName: string,
  resend: () => ReturnType<typeof updateSupplier>,
): Promise<string | null> {
  const data = (failure.data ?? {}) as MemberInUse;
  const removed = Array.isArray(data.removedSet) ? data.removedSet.filter((id): id is string => typeof id === "string") : [];
  const first = removed[0];
  if (!first) {
    showToast(failure.message, { variant: "danger" });
    return null;
  }
  let savedMessage: string | null = null;
  await openWhereUsedModal({
    target: removedMemberType(first, before),
    id: first,
    name: supplierName.trim() || "supplier metadata",
    mode: "warn",
    initialBreakdown: data.breakdown as WhereUsedBreakdown | undefined,
    onProceed: async () => {
      const result = await resend();
      if (!result.ok) throw new ServiceError(result);
      savedMessage = result.message;
    },
  });
  return savedMessage;
}

/** State and requests of the supplier dialog; it resolves true once the supplier is saved. */
export function useSupplierEditor(target: SupplierEditorTarget, res: ModalResolve<boolean>) {
  const mode: SupplierFormMode = target.mode;
  const editId = target.mode === "edit" ? target.id : null;
  const { form, update, stored, ready } = usePartyRecordForm<SupplierForm>({
    editId,
    emptyForm: emptySupplierForm,
    formFrom: supplierFormFrom,
    fetchRecord: fetchSupplier,
    loadingTitle: "Loading supplier...",
    loadFailedText: "Failed to load supplier",
    onLoadFailed: () => res(false),
    defaultTerms: { kind: "purchase-order-personalisation", apply: (previous, defaultPOTerms) => ({ ...previous, defaultPOTerms }) },
  });
  const [errors, setErrors] = useState<SupplierErrors>({});
  const [tab, setTab] = useState<SupplierTab>("basic");
  const [saving, setSaving] = useState(false);

  const saved = (message: string) => {
    if (message) showToast(message, { variant: "success" });
    res(true);
  };

  const submit = async () => {
    const found = validateSupplier(form, mode);
    setErrors(found);
    if (found.name || found.gstNumber) {
      setTab(found.name ? "basic" : "business");
      return;
    }
    setSaving(true);
    const token = globalLoader.show(editId ? "Updating supplier..." : "Saving supplier...");
    try {
      const result = editId ? await updateSupplier(editId, form) : await addSupplier(form);
      if (result.ok) return saved(result.message);
      if (editId && result.code === "SUPPLIER_MEMBER_IN_USE") {
        globalLoader.hide(token);
        const message = await confirmMemberRemoval(result, stored.current ?? form, form.name, () => updateSupplier(editId, form, true));
        if (message !== null) saved(message);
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

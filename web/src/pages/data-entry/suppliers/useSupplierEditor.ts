import type { ModalResolve } from "@/core/modals";
import { ServiceError, type ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";
import { usePartyDialogSave, usePartyRecordForm } from "@/features/parties";
import { openWhereUsedModal, type WhereUsedBreakdown } from "@/features/whereUsed";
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
  const { errors, tab, setTab, saving, submit } = usePartyDialogSave<SupplierErrors, SupplierTab>({
    validate: () => validateSupplier(form, mode),
    tabOf: (field) => (field === "name" ? "basic" : "business"),
    firstTab: "basic",
    savingTitle: editId ? "Updating supplier..." : "Saving supplier...",
    send: () => (editId ? updateSupplier(editId, form) : addSupplier(form)),
    takeOverRefusal: (failure) =>
      editId && failure.code === "SUPPLIER_MEMBER_IN_USE"
        ? confirmMemberRemoval(failure, stored.current ?? form, form.name, () => updateSupplier(editId, form, true))
        : undefined,
    res,
  });

  return { mode, form, update, errors, tab, setTab, saving, ready, submit };
}

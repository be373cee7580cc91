import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { AppendDraftChooserModal, NEW_PURCHASE_ORDER } from "./AppendDraftChooserModal";
import { fetchDraftPurchaseOrders, mayAppendToDraft } from "./draftPurchaseOrders";

export type PlacePurchaseOrderInput = {
  /** The purchase-order form for a new order. */
  target: string;
  /** The form that adds to the chosen draft; by default the draft's identifier appended to `target`. */
  appendTarget?: (draftId: string) => string;
  supplierId: string | undefined;
  permissions: PartialPermissionTree | undefined;
  /** Which products are appended, as the chooser names them. */
  sourceProducts?: string;
};

/**
 * Goes to the purchase-order form for a supplier. A user who may append to drafts and whose
 * supplier has some first chooses one of them or a new order; dismissing the chooser goes nowhere.
 */
export async function placePurchaseOrder(
  { target, appendTarget, supplierId, permissions, sourceProducts }: PlacePurchaseOrderInput,
  navigate: (path: string) => void,
) {
  if (!mayAppendToDraft(permissions) || !supplierId) return navigate(target);
  const token = globalLoader.show("Checking draft purchase orders…");
  let drafts: Awaited<ReturnType<typeof fetchDraftPurchaseOrders>>;
  try {
    drafts = await fetchDraftPurchaseOrders(supplierId);
  } finally {
    globalLoader.hide(token);
  }
  if (!drafts.ok || drafts.rows.length === 0) return navigate(target);
  const rows = drafts.rows;
  const choice = await showModalImperative<string>((res) => <AppendDraftChooserModal rows={rows} sourceProducts={sourceProducts} res={res} />, {
    size: "2xl",
    closeOnBackdropClick: true,
  });
  if (!choice) return;
  if (choice === NEW_PURCHASE_ORDER) return navigate(target);
  navigate(appendTarget ? appendTarget(encodeURIComponent(choice)) : `${target}/${encodeURIComponent(choice)}`);
}

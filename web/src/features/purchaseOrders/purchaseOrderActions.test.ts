import { createAdminPermissions, type PartialPermissionTree } from "@vornhal/model/permissions";
import { purchaseOrderOffers, type PurchaseOrderAction } from "./purchaseOrderActions";

const admin = createAdminPermissions();
/** Every right a purchase order's actions name, without being an administrator. */
const buyer: PartialPermissionTree = {
  procurement: {
    editPurchaseOrder: true,
    reviseSentPurchaseOrder: true,
    sendPurchaseOrderToSupplier: true,
    copyPurchaseOrder: true,
    viewUniversalNotes: true,
    viewAlreadyPlacedPurchaseOrders: true,
    deletePurchaseOrder: true,
    createPurchaseOrder: true,
  },
  inventory: { uploadArrivalFromPO: true, generateReturnArrivalRequest: true },
};
const { sendPurchaseOrderToSupplier: _send, ...buyerRightsWithoutSend } = buyer.procurement!;
const buyerWithoutSend: PartialPermissionTree = { ...buyer, procurement: buyerRightsWithoutSend };
/** Administrator flag alone, as a tree that was never expanded. */
const bareAdmin: PartialPermissionTree = { admin: { isAdmin: true } };

const offered = (status: string, permissions: PartialPermissionTree | null, currentVersion = 1) => {
  const offers = purchaseOrderOffers({ currentStatus: status, currentVersion }, permissions).offered;
  return (Object.keys(offers) as PurchaseOrderAction[]).filter((action) => offers[action]).sort();
};

const everyoneSees: PurchaseOrderAction[] = ["additionalCharges", "stockArrivalLedger"];
const sorted = (actions: PurchaseOrderAction[]) => [...actions, ...everyoneSees].sort();

describe("purchase-order action rules", () => {
  it.each<[string, string, PartialPermissionTree | null, number, PurchaseOrderAction[]]>([
    [
      "a draft, to an administrator",
      "draft",
      admin,
      1,
      ["edit", "send", "copy", "attachments", "universalNotes", "mailSendHistory", "delete", "append"],
    ],
    [
      "a sent order: Revise, never Edit or Send",
      "sent",
      admin,
      1,
      ["revise", "copy", "attachments", "universalNotes", "mailSendHistory", "uploadArrival", "delete"],
    ],
    [
      "a partially arrived order: Reverse Entry, never Delete",
      "partiallyArrived",
      buyer,
      1,
      ["copy", "universalNotes", "mailSendHistory", "uploadArrival", "reverseEntry"],
    ],
    ["an arrived order", "arrived", buyer, 1, ["copy", "universalNotes", "mailSendHistory", "reverseEntry"]],
    ["a cancelled order can still be copied and deleted", "cancelled", buyer, 1, ["copy", "universalNotes", "mailSendHistory", "delete"]],
    [
      "an edited order shows its edit history",
      "sent",
      buyer,
      2,
      ["revise", "copy", "attachments", "universalNotes", "mailSendHistory", "editHistory", "uploadArrival", "delete"],
    ],
    [
      "a draft, to a buyer without the send right",
      "draft",
      buyerWithoutSend,
      1,
      ["edit", "copy", "attachments", "universalNotes", "mailSendHistory", "delete", "append"],
    ],
    [
      "a draft, to a tree holding only the administrator flag",
      "draft",
      bareAdmin,
      1,
      ["edit", "copy", "attachments", "universalNotes", "delete", "append"],
    ],
    ["a draft, to a user without rights", "draft", { enquiry: { view: true, viewUniversalNotes: true } }, 3, []],
    ["a draft, with no permissions at all", "draft", null, 1, []],
    ["an unknown status", "shipped", admin, 1, ["copy", "universalNotes", "mailSendHistory"]],
  ])("%s", (_case, status, permissions, version, expected) => {
    expect(offered(status, permissions, version)).toEqual(sorted(expected));
  });

  it("offers appending to a draft to an administrator or to a user who may both create and edit", () => {
    const appends = (permissions: PartialPermissionTree, status = "draft") =>
      purchaseOrderOffers({ currentStatus: status }, permissions).offered.append;
    expect(appends({ procurement: { editPurchaseOrder: true, createPurchaseOrder: true } })).toBe(true);
    expect(appends({ procurement: { editPurchaseOrder: true } })).toBe(false);
    expect(appends({ procurement: { createPurchaseOrder: true } })).toBe(false);
    expect(appends(admin, "sent")).toBe(false);
  });

  it("lets charges be changed only in a draft, and notes only by their editors", () => {
    const editable = (status: string, permissions: PartialPermissionTree) => purchaseOrderOffers({ currentStatus: status }, permissions).editable;
    expect(editable("draft", {})).toEqual({ additionalCharges: true, universalNotes: false });
    expect(editable("sent", admin)).toEqual({ additionalCharges: false, universalNotes: true });
    expect(editable("draft", { procurement: { viewUniversalNotes: true } })).toEqual({ additionalCharges: true, universalNotes: false });
    expect(editable("draft", { procurement: { viewUniversalNotes: true, editUniversalNotes: true } })).toEqual({
      additionalCharges: true,
      universalNotes: true,
    });
    // Editing notes one cannot see opens nothing.
    expect(editable("draft", { procurement: { editUniversalNotes: true } }).universalNotes).toBe(false);
  });
});

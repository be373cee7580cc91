import { hasPermission, type PartialPermissionTree, type PermissionPath } from "@vornhal/model/permissions";
import { purchaseOrderStatuses, type PurchaseOrderStatus } from "@vornhal/model/records/purchaseOrderRecords";

/** What the rules read of an order. */
export type PurchaseOrderState = { currentStatus?: string | null; currentVersion?: number | null };

/**
 * Who is granted something: any one of the alternatives, each naming the keys it needs
 * together. An empty alternative grants it to everyone.
 */
type Grant = readonly (readonly PermissionPath[])[];

type Rule = {
  grantedBy: Grant;
  /** The statuses it applies in; every status when absent. */
  statuses?: readonly PurchaseOrderStatus[];
};

export type PurchaseOrderActionRule = Rule & {
  label: string;
  /** A further condition on the order. */
  when?: (order: PurchaseOrderState) => boolean;
  /** Offered only when one of these is offered too. */
  alongside?: readonly PurchaseOrderAction[];
  /** Who may change what the action shows, when not everyone it is offered to may. */
  editing?: Rule;
};

export type PurchaseOrderAction =
  | "edit"
  | "revise"
  | "send"
  | "copy"
  | "attachments"
  | "additionalCharges"
  | "universalNotes"
  | "mailSendHistory"
  | "editHistory"
  | "uploadArrival"
  | "stockArrivalLedger"
  | "reverseEntry"
  | "delete"
  | "append";

const everyone: Grant = [[]];
const keyOrAdmin = (path: PermissionPath): Grant => [[path], ["admin.isAdmin"]];
const allStatusesBut = (...excluded: PurchaseOrderStatus[]) => purchaseOrderStatuses.filter((status) => !excluded.includes(status));

/** Every action on a purchase order, and when it is offered. */
export const purchaseOrderActionRules: Readonly<Record<PurchaseOrderAction, PurchaseOrderActionRule>> = {
  edit: { label: "Edit", grantedBy: keyOrAdmin("procurement.editPurchaseOrder"), statuses: ["draft"] },
  // Editing a sent order; the service returns it to draft.
  revise: { label: "Revise", grantedBy: keyOrAdmin("procurement.reviseSentPurchaseOrder"), statuses: ["sent"] },
  send: { label: "Send Purchase Order", grantedBy: [["procurement.sendPurchaseOrderToSupplier"]], statuses: ["draft"] },
  copy: { label: "Copy", grantedBy: keyOrAdmin("procurement.copyPurchaseOrder") },
  attachments: { label: "Attachments", grantedBy: everyone, alongside: ["edit", "revise"] },
  additionalCharges: { label: "Additional Charges", grantedBy: everyone, editing: { grantedBy: everyone, statuses: ["draft"] } },
  universalNotes: {
    label: "Universal Notes",
    grantedBy: keyOrAdmin("procurement.viewUniversalNotes"),
    editing: { grantedBy: keyOrAdmin("procurement.editUniversalNotes") },
  },
  mailSendHistory: { label: "Mail Send History", grantedBy: [["procurement.viewAlreadyPlacedPurchaseOrders"]] },
  editHistory: {
    label: "Edit History",
    grantedBy: [["procurement.viewAlreadyPlacedPurchaseOrders"]],
    when: (order) => (order.currentVersion ?? 0) > 1,
  },
  uploadArrival: { label: "Upload Arrival", grantedBy: keyOrAdmin("inventory.uploadArrivalFromPO"), statuses: ["sent", "partiallyArrived"] },
  stockArrivalLedger: { label: "Stock Arrival Ledger", grantedBy: everyone },
  reverseEntry: {
    label: "Reverse Entry",
    grantedBy: keyOrAdmin("inventory.generateReturnArrivalRequest"),
    statuses: ["partiallyArrived", "arrived"],
  },
  delete: { label: "Delete", grantedBy: keyOrAdmin("procurement.deletePurchaseOrder"), statuses: allStatusesBut("arrived", "partiallyArrived") },
  // A vendor quotation's or a source document's lines added to a draft.
  append: {
    label: "Append",
    grantedBy: [["admin.isAdmin"], ["procurement.editPurchaseOrder", "procurement.createPurchaseOrder"]],
    statuses: ["draft"],
  },
};

type Permissions = PartialPermissionTree | null | undefined;

const granted = (grant: Grant, permissions: Permissions) => grant.some((keys) => keys.every((path) => hasPermission(permissions ?? undefined, path)));

const applies = (rule: Rule, order: PurchaseOrderState, permissions: Permissions) =>
  granted(rule.grantedBy, permissions) && (!rule.statuses || rule.statuses.some((status) => status === order.currentStatus));

const actionNames = Object.keys(purchaseOrderActionRules) as PurchaseOrderAction[];

/** The actions whose modal may be read-only. */
export type PurchaseOrderEditableAction = "additionalCharges" | "universalNotes";

export type PurchaseOrderOffers = {
  /** Whether each action is offered. */
  offered: Readonly<Record<PurchaseOrderAction, boolean>>;
  /** Whether the modal of an offered action may change what it shows: the charges in a draft, the notes for their editors. */
  editable: Readonly<Record<PurchaseOrderEditableAction, boolean>>;
};

/** The actions a user with `permissions` is offered on `order`. */
export function purchaseOrderOffers(order: PurchaseOrderState, permissions: Permissions): PurchaseOrderOffers {
  const direct = (action: PurchaseOrderAction) => {
    const rule = purchaseOrderActionRules[action];
    return applies(rule, order, permissions) && (rule.when?.(order) ?? true);
  };
  const offered = Object.fromEntries(
    actionNames.map((action) => {
      const companions = purchaseOrderActionRules[action].alongside;
      return [action, direct(action) && (!companions || companions.some(direct))];
    }),
  ) as Record<PurchaseOrderAction, boolean>;
  const editableBy = (action: PurchaseOrderEditableAction) => {
    const editing = purchaseOrderActionRules[action].editing;
    return offered[action] && (!editing || applies(editing, order, permissions));
  };
  const editable = { additionalCharges: editableBy("additionalCharges"), universalNotes: editableBy("universalNotes") };
  return { offered, editable };
}

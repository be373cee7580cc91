import type { PartialPermissionTree, PermissionPath } from "@vornhal/model/permissions";
import type { MenuEntry as ActionMenuEntry, MenuGroup as ActionMenuGroup } from "@/features/sales/actionMenuTypes";
import { acceptsQuotation, type EnquiryOperation, type EnquiryState } from "@vornhal/model/records/enquiryLifecycle";
import {
  canEditAdditionalCharges,
  canEditEnquiry,
  holdsRight,
  isEnquiryOperationOffered,
  isEnquiryQueueLocked,
  QUEUE_LOCK_HINT,
} from "@/features/sales/enquiryRules";

export type MenuEntryId =
  | "edit"
  | "send-quotation"
  | "unqueue"
  | "copy"
  | "mark-lost"
  | "reopen-lost"
  | "convert-to-order"
  | "view-po"
  | "attachments"
  | "additional-charges"
  | "universal-notes"
  | "revenue-share"
  | "rfq-cart"
  | "generate-po"
  | "supplier-comparison"
  | "linked-pos"
  | "draft-pos"
  | "update-logs"
  | "send-history"
  | "delete";

export type MenuEntry = ActionMenuEntry<MenuEntryId>;

/** A sub-menu of the enquiry's menu; the group without a title stands alone after a separator. */
export type MenuGroup = ActionMenuGroup<MenuEntryId>;

type Permissions = PartialPermissionTree | null | undefined;

/** What the menu reads of the enquiry. */
export type MenuEnquiry = EnquiryState & { readonly po?: { readonly hasPoArrived?: boolean | null } | null };

/** The lifecycle operation behind each lifecycle entry. */
export const lifecycleOperationOf: Partial<Record<MenuEntryId, EnquiryOperation>> = {
  unqueue: "unqueue",
  "mark-lost": "markLost",
  "reopen-lost": "reopenLost",
  "convert-to-order": "convertToOrder",
  delete: "delete",
};

type Candidate = MenuEntry & { shown: boolean };

function editEntry(enquiry: MenuEnquiry, permissions: Permissions): Candidate {
  const queued = isEnquiryQueueLocked(enquiry);
  const status = enquiry.currentStatus;
  const description = queued
    ? QUEUE_LOCK_HINT
    : status === "submitted"
      ? "Revise — status reverts to pending"
      : status === "poArrived"
        ? "Edit — status reverts to pending"
        : "Modify enquiry details";
  return {
    id: "edit",
    title: status === "submitted" ? "Revise" : "Edit",
    description,
    // A queued enquiry shows the entry to those who could edit it once unqueued, but disabled.
    shown: canEditEnquiry({ ...enquiry, isQueued: false }, permissions),
    disabled: queued,
  };
}

function sendEntry(enquiry: MenuEnquiry, permissions: Permissions): Candidate {
  const has = (path: PermissionPath) => holdsRight(permissions, path);
  // The service takes no quotation for a lost enquiry until it is reopened.
  const quotable = acceptsQuotation(enquiry);
  if (isEnquiryQueueLocked(enquiry)) {
    return { id: "send-quotation", title: "Approve & Send", description: "Review queued & dispatch", shown: quotable && has("enquiry.sendOffer") };
  }
  const shown = quotable && (has("enquiry.createOffer") || has("enquiry.queueOffer") || has("enquiry.sendOffer"));
  return { id: "send-quotation", title: "Send Quotation", description: "Email quotation to customer", shown };
}

function lifecycleEntry(id: MenuEntryId, title: string, description: string, enquiry: MenuEnquiry, permissions: Permissions): Candidate {
  return { id, title, description, shown: isEnquiryOperationOffered(lifecycleOperationOf[id]!, enquiry, permissions) };
}

/**
 * The enquiry's menu for this user: each group with the entries whose condition holds, in
 * their fixed order; a group left without entries is not listed.
 */
export function enquiryMenuGroups(enquiry: MenuEnquiry, permissions: Permissions): MenuGroup[] {
  const has = (path: PermissionPath) => holdsRight(permissions, path);
  const poArrived = enquiry.po?.hasPoArrived === true;
  const groups: (Omit<MenuGroup, "entries"> & { entries: Candidate[] })[] = [
    {
      id: "actions",
      title: "Actions",
      description: "Edit, send & lifecycle",
      entries: [
        editEntry(enquiry, permissions),
        sendEntry(enquiry, permissions),
        lifecycleEntry("unqueue", "Unqueue", "Unlock for further edits", enquiry, permissions),
        { id: "copy", title: "Copy Enquiry", description: "Clone with same details", shown: has("enquiry.add") },
        lifecycleEntry("mark-lost", "Mark as Lost", "Customer did not place an order", enquiry, permissions),
        lifecycleEntry("reopen-lost", "Convert to Submitted", "Reopen this lost enquiry", enquiry, permissions),
        lifecycleEntry("convert-to-order", "Convert to Sales Order", "Create a sales order and deliver", enquiry, permissions),
      ],
    },
    {
      id: "documents",
      title: "Documents & Charges",
      description: "PO, files, charges & notes",
      entries: [
        {
          id: "view-po",
          title: poArrived ? "Edit PO" : "Attach PO",
          description: poArrived ? "Update PO details" : "Attach PO document",
          // The service takes a purchase order for a submitted enquiry and changes it while the enquiry stays poArrived;
          // an enquiry revised back to pending keeps its PO but must be quoted again first.
          shown: has("enquiry.edit") && (enquiry.currentStatus === "submitted" || enquiry.currentStatus === "poArrived"),
        },
        { id: "attachments", title: "Attachments", description: "View or upload files", shown: has("enquiry.addAttachMentsToSendWithOffer") },
        {
          id: "additional-charges",
          title: "Additional Charges",
          description: canEditAdditionalCharges(enquiry, permissions) ? "Transport, handling, etc." : "View additional charges",
          shown: true,
        },
        {
          id: "universal-notes",
          title: "Universal Notes",
          description: has("enquiry.editUniversalNotes") ? "Notes & files for reference" : "View shared notes",
          shown: has("enquiry.viewUniversalNotes"),
        },
        {
          id: "revenue-share",
          title: "Associated Party Expense",
          description: "Manage associated party expense",
          shown: has("enquiry.editCommisionsList"),
        },
      ],
    },
    {
      id: "procurement",
      title: "Procurement",
      description: "RFQ, suppliers & POs",
      entries: [
        { id: "rfq-cart", title: "RFQ Cart", description: "Source items from suppliers", shown: has("procurement.addToCart") },
        {
          id: "generate-po",
          title: "Generate Purchase Order",
          description: "Create a PO directly from this enquiry",
          shown: has("procurement.createPurchaseOrder"),
        },
        {
          id: "supplier-comparison",
          title: "Supplier Quoted Prices",
          description: "Compare rates from all suppliers",
          shown: has("procurement.viewCart"),
        },
        {
          id: "linked-pos",
          title: "Supplier POs Placed",
          description: "Placed (sent) purchase orders for this enquiry",
          shown: has("procurement.viewAlreadyPlacedPurchaseOrders"),
        },
        {
          id: "draft-pos",
          title: "Show Draft POs",
          description: "Draft purchase orders in progress",
          shown: has("procurement.viewAlreadyPlacedPurchaseOrders"),
        },
      ],
    },
    {
      id: "logs",
      title: "Logs",
      description: "Update logs & mail history",
      entries: [
        { id: "update-logs", title: "Update Logs", description: "View change history", shown: true },
        { id: "send-history", title: "Mail History", description: "Who sent what and when", shown: true },
      ],
    },
    {
      id: "danger",
      entries: [lifecycleEntry("delete", "Delete", "Permanently remove this enquiry", enquiry, permissions)].map((entry) => ({
        ...entry,
        danger: true,
      })),
    },
  ];
  return groups
    .map(({ entries, ...group }) => ({ ...group, entries: entries.filter((entry) => entry.shown).map(({ shown: _shown, ...entry }) => entry) }))
    .filter((group) => group.entries.length > 0);
}

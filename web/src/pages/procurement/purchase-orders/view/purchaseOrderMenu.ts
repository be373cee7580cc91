import type { PartialPermissionTree } from "@vornhal/model/permissions";
import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { purchaseOrderOffers } from "@/features/purchaseOrders";
import type { MenuEntry, MenuGroup } from "@/features/sales/actionMenuTypes";

export type PurchaseOrderMenuId =
  | "edit"
  | "send"
  | "copy"
  | "attachments"
  | "additional-charges"
  | "universal-notes"
  | "send-history"
  | "edit-history"
  | "upload-arrival"
  | "arrival-history"
  | "reverse"
  | "delete";

type Entry = MenuEntry<PurchaseOrderMenuId>;

const kept = (entries: Array<Entry | false>) => entries.filter((entry): entry is Entry => entry !== false);

/** The view's menu: its four submenus and Delete, each entry under the model's action rules; empty groups are left out. */
export function purchaseOrderMenuGroups(order: PurchaseOrderRead, permissions: PartialPermissionTree | undefined): MenuGroup<PurchaseOrderMenuId>[] {
  const { offered, editable } = purchaseOrderOffers(order, permissions);
  const groups: MenuGroup<PurchaseOrderMenuId>[] = [
    {
      id: "actions",
      title: "Actions",
      description: "Edit, send & copy",
      entries:
        offered.edit || offered.revise || offered.send || offered.copy
          ? kept([
              offered.revise && { id: "edit", title: "Revise", description: "Revise the sent PO — reverts to draft" },
              offered.edit && { id: "edit", title: "Edit", description: "Modify supplier, items or PO details" },
              offered.send && { id: "send", title: "Send Purchase Order", description: "Email the PO PDF to the supplier" },
              offered.copy && { id: "copy", title: "Copy", description: "Duplicate this PO as a new draft" },
              offered.attachments && { id: "attachments", title: "Attachments", description: "View or upload PO documents" },
            ])
          : [],
    },
    {
      id: "charges-notes",
      title: "Charges & Notes",
      description: "Additional charges & shared notes",
      entries: kept([
        offered.additionalCharges && {
          id: "additional-charges",
          title: "Additional Charges",
          description: editable.additionalCharges ? "Transport, handling, etc." : "View additional charges",
        },
        offered.universalNotes && {
          id: "universal-notes",
          title: "Universal Notes",
          description: editable.universalNotes ? "Notes & files for reference" : "View shared notes",
        },
      ]),
    },
    {
      id: "logs",
      title: "Logs",
      description: "Mail history & edits",
      entries: kept([
        offered.mailSendHistory && { id: "send-history", title: "Mail Send History", description: "Past sends + retry failed attempts" },
        offered.editHistory && { id: "edit-history", title: "Edit History", description: "View past edits and revisions" },
      ]),
    },
    {
      id: "arrival",
      title: "Arrival",
      description: "Stock arrivals & reversals",
      entries: kept([
        offered.uploadArrival && { id: "upload-arrival", title: "Upload Arrival", description: "Record stock that arrived against this PO" },
        offered.stockArrivalLedger && { id: "arrival-history", title: "Stock Arrival Ledger", description: "View all stock arrivals for this PO" },
        offered.reverseEntry && { id: "reverse", title: "Reverse Entry", description: "Return received goods back to the supplier" },
      ]),
    },
    {
      id: "danger",
      entries: kept([offered.delete && { id: "delete", title: "Delete", description: "Permanently remove this purchase order", danger: true }]),
    },
  ];
  return groups.filter((group) => group.entries.length > 0);
}

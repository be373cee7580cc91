import type { PartialPermissionTree, PermissionPath } from "@vornhal/model/permissions";
import { holdsRight } from "@/features/sales/enquiryRules";
import type { MenuEntry, MenuGroup } from "@/features/sales/actionMenuTypes";
import type { SalesOrder } from "./salesOrderTypes";

export type OrderMenuEntryId =
  | "copy-order"
  | "universal-notes"
  | "upload-delivery"
  | "view-history"
  | "return-entry"
  | "attach-challan"
  | "view-quotation-attachments"
  | "additional-attachments"
  | "add-to-rfq-cart"
  | "generate-po"
  | "supplier-comparison"
  | "linked-pos"
  | "draft-pos"
  | "send-history"
  | "edit-history"
  | "delete-order";

type Permissions = PartialPermissionTree | null | undefined;
type Candidate = MenuEntry<OrderMenuEntryId> & { shown: boolean };
type CandidateGroup = { id: string; title?: string; description?: string; separated?: boolean; entries: Candidate[] };

/** What the menu reads of the order. */
export type MenuOrder = Partial<Pick<SalesOrder, "hasUniversalNote" | "attachmentsCount" | "enquiryId" | "originalEnquiryId" | "isDelivered">> & {
  products?: readonly Partial<SalesOrder["products"][number]>[];
};

/** Fully delivered: the order says so, or every line has all its units delivered. */
export function isFullyDelivered(order: MenuOrder): boolean {
  if (order.isDelivered) return true;
  const lines = order.products ?? [];
  return lines.length > 0 && lines.every((line) => (line.deliveredQty ?? 0) >= (line.quantity ?? 0));
}

const DELIVERY_VIEWERS: PermissionPath[] = [
  "delivery.seePendingDeliveries",
  "delivery.seeDeliveryHistory",
  "delivery.generateDeliverStockRequest",
  "delivery.approveDeliverStockRequest",
];

function candidateGroups(order: MenuOrder, permissions: Permissions, pendingDeliveries: boolean): CandidateGroup[] {
  const has = (path: PermissionPath) => holdsRight(permissions, path);
  const fromEnquiry = Boolean(order.originalEnquiryId);
  const editsDocuments = has("sales.addAdditionalAttachments") || has("sales.deleteAdditionalAttachments");
  return [
    {
      id: "top",
      entries: [
        { id: "copy-order", title: "Copy Order", description: "Duplicate this order's lines into a new enquiry", shown: has("enquiry.add") },
        {
          id: "universal-notes",
          title: "Universal Notes",
          description: "Enquiry notes (read-only) + this order's own notes",
          shown: has("sales.viewSalesOrderUniversalNote") && order.hasUniversalNote === true,
        },
      ],
    },
    {
      id: "delivery",
      title: "Delivery",
      description: "Dispatch, history & returns",
      entries: [
        {
          id: "upload-delivery",
          title: "Upload Delivery",
          description: "Record stock dispatched to customer",
          shown: has("delivery.generateDeliverStockRequest") && !isFullyDelivered(order),
        },
        {
          id: "view-history",
          title: "View Delivery History",
          description: "See all dispatch entries for this order",
          shown: DELIVERY_VIEWERS.some(has),
          marked: pendingDeliveries,
        },
        {
          id: "return-entry",
          title: "Return Entry",
          description: "Reverse stock received back from customer",
          danger: true,
          shown: has("delivery.generateReturnStockRequest"),
        },
        {
          id: "attach-challan",
          title: "Attach Delivery Note",
          description: "Link a pre-order delivery note's quantities to this order",
          shown: has("delivery.attachChallanToOrder"),
        },
      ],
    },
    {
      id: "attachments",
      title: "Attachments",
      description: "Quotation & order files",
      entries: [
        {
          id: "view-quotation-attachments",
          title: "Quotation Attachments",
          description: "Files sent with the original offer",
          shown: has("sales.viewQutationAttachments") && (order.attachmentsCount ?? 0) > 0,
        },
        {
          id: "additional-attachments",
          title: "Additional Attachments",
          description: editsDocuments ? "Attach, view or remove order documents" : "View documents linked to this order",
          shown: has("sales.viewAdditionalAttachments"),
        },
      ],
    },
    {
      id: "procurement",
      title: "Procurement",
      description: "RFQ, suppliers & POs",
      entries: [
        { id: "add-to-rfq-cart", title: "Add To RFQ Cart", description: "Source items from suppliers", shown: has("procurement.addToCart") },
        {
          id: "generate-po",
          title: "Generate Purchase Order",
          description: "Create a PO directly from this order",
          shown: has("procurement.createPurchaseOrder"),
        },
        {
          id: "supplier-comparison",
          title: "Supplier Quoted Prices",
          description: "Compare rates from all suppliers",
          shown: fromEnquiry && has("procurement.viewAlreadyPlacedEnquiries"),
        },
        {
          id: "linked-pos",
          title: "Supplier POs Placed",
          description: "Placed (sent) purchase orders for this order",
          shown: fromEnquiry && has("procurement.viewAlreadyPlacedPurchaseOrders"),
        },
        {
          id: "draft-pos",
          title: "Show Draft POs",
          description: "Draft purchase orders in progress",
          shown: fromEnquiry && has("procurement.viewAlreadyPlacedPurchaseOrders"),
        },
      ],
    },
    {
      id: "logs",
      title: "Logs",
      description: "Edit history & mail history",
      entries: [
        {
          id: "send-history",
          title: "Mail History",
          description: "Quotations & acknowledgments sent for this order",
          shown: has("enquiry.view") || has("sales.viewSalesOrders") || has("sales.sendOrderAcknowledgment"),
        },
        { id: "edit-history", title: "Edit History", description: "Revisions made to the originating enquiry", shown: Boolean(order.enquiryId) },
      ],
    },
    {
      id: "danger",
      separated: true,
      entries: [
        {
          id: "delete-order",
          title: "Delete Order",
          description: "Soft-delete this order (restorable)",
          danger: true,
          shown: has("sales.deleteArrivedOrder"),
        },
      ],
    },
  ];
}

/**
 * The order's menu for this user, in the fixed order. A titled group becomes a sub-menu when
 * two or more of its entries are shown, gives its one entry as a plain entry, and is left out
 * when none is; the "Delivery" group and "View Delivery History" carry the pending mark.
 */
export function orderMenuGroups(order: MenuOrder, permissions: Permissions, pendingDeliveries = false): MenuGroup<OrderMenuEntryId>[] {
  const groups: MenuGroup<OrderMenuEntryId>[] = [];
  for (const { entries, ...group } of candidateGroups(order, permissions, pendingDeliveries)) {
    const shown = entries.filter((entry) => entry.shown).map(({ shown: _shown, ...entry }) => entry);
    if (shown.length === 0) continue;
    if (group.title && shown.length >= 2) groups.push({ ...group, entries: shown, marked: group.id === "delivery" && pendingDeliveries });
    else groups.push({ id: group.id, inline: !group.separated, entries: shown });
  }
  return groups;
}

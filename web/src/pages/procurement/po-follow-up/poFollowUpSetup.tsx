import {
  poFollowUpHistoryRequest,
  poFollowUpListRequest,
  poFollowUpSendRequest,
  poLatestSendRequest,
  type PoFollowUpRow,
} from "@vornhal/model/requests";
import { hasPermission } from "@vornhal/model/permissions";
import { dateOrDash, showLatestMail, showMailHistory, type FollowUpPageSetup } from "@/features/followUp";
import { supplierFilterFields } from "../shared/supplierFollowUp/supplierFilterFields";
import { supplierFollowUpColumns as shared, textOrDash } from "../shared/supplierFollowUp/supplierFollowUpColumns";
import { supplierHistoryCard } from "../shared/supplierFollowUp/supplierMailCard";
import { poQueueFiles } from "./poQueueFiles";
import { PoStatusChip } from "./PoStatusChip";
import { PoStatusFilter } from "./PoStatusFilter";

export const poFollowUp: FollowUpPageSetup<PoFollowUpRow> = {
  title: "Purchase Order Follow-Up",
  tableId: "po-followup-table",
  emptyMessage: "No purchase orders awaiting follow-up.",
  refreshDescription: "Reload the PO follow-up list",
  listSource: { request: poFollowUpListRequest, failureMessage: "Failed to load PO follow-up list." },
  filterFields: supplierFilterFields,
  initialFilters: { status: "all" },
  extraFilters: (value, change) => <PoStatusFilter value={value.status} onChange={(status) => change({ ...value, status })} />,
  columns: () => [
    { key: "poNumber", label: "PO No", render: (row) => textOrDash(row.poNumber) },
    shared.supplier,
    shared.cp,
    shared.products,
    shared.qty,
    { key: "status", label: "Status", render: (row) => <PoStatusChip status={row.currentStatus} /> },
    { key: "sentAt", label: "PO Sent", render: (row) => dateOrDash(row.sentAt) },
    shared.lastSent,
    shared.followUps,
  ],
  rowMenu: (row, navigate) => [
    {
      label: "View Purchase Order",
      description: "Open the PO detail page",
      action: () => navigate(`/procurement/purchase-orders/view/${encodeURIComponent(row._id)}`),
    },
    {
      label: "Follow-up History",
      description: "All past follow-ups sent, queued or failed",
      action: () =>
        showMailHistory({
          title: "PO Follow-up History",
          request: poFollowUpHistoryRequest,
          body: { purchaseOrderId: row._id },
          failureMessage: "Failed to load follow-up history.",
          emptyText: "No follow-ups sent for this purchase order yet.",
          card: supplierHistoryCard(poQueueFiles),
        }),
    },
    {
      label: "Latest PO Send",
      description: "Original PO email + attachments",
      action: () =>
        showLatestMail({
          title: "Latest PO Send",
          request: poLatestSendRequest,
          body: { purchaseOrderId: row._id },
          failureMessage: "Failed to load latest PO.",
          noneText: "No successful PO send recorded for this purchase order yet.",
          files: poQueueFiles,
        }),
    },
  ],
  maySend: (perm) => hasPermission(perm, "procurement.allowPurchaseOrderFollowUp"),
  sendTarget: {
    request: poFollowUpSendRequest,
    idsField: "purchaseOrderIds",
    useCase: "followupSupplier",
    titleQualifier: "PO",
    explanation:
      "Each selected purchase order receives its configured follow-up email. Subject and body come from your firm's PO Follow-up template — the original PO PDF and first-send attachments are re-attached automatically.",
    noAccountText: "No account is allowed for supplier follow-ups. Ask an admin to configure the policy.",
  },
  sentEvent: (firmId) => `po-followup:${firmId}`,
  sentNotice: {
    title: "PO follow-ups sent",
    sentText: (count) =>
      count === 1 ? "A purchase-order follow-up email was just sent." : `${count} purchase-order follow-up emails were just sent.`,
  },
};

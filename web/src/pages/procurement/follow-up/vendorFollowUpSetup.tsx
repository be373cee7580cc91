import {
  vendorFollowUpHistoryRequest,
  vendorFollowUpListRequest,
  vendorFollowUpSendRequest,
  vendorLatestRfqRequest,
  type VendorFollowUpRow,
} from "@vornhal/model/requests";
import { hasPermission } from "@vornhal/model/permissions";
import { dateOrDash, showLatestMail, showMailHistory, type FollowUpPageSetup } from "@/features/followUp";
import { supplierFilterFields } from "../shared/supplierFollowUp/supplierFilterFields";
import { supplierFollowUpColumns as shared, textOrDash } from "../shared/supplierFollowUp/supplierFollowUpColumns";
import { supplierHistoryCard } from "../shared/supplierFollowUp/supplierMailCard";
import { vendorQueueFileCalls } from "../shared/supplierFollowUp/vendorQueueFiles";

export const vendorFollowUp: FollowUpPageSetup<VendorFollowUpRow> = {
  title: "Vendor Follow-Up",
  tableId: "vendor-followup-table",
  emptyMessage: "No vendors awaiting follow-up.",
  refreshDescription: "Reload the follow-up list",
  listSource: { request: vendorFollowUpListRequest, failureMessage: "Failed to load follow-up list." },
  filterFields: supplierFilterFields,
  columns: () => [
    shared.supplier,
    shared.cp,
    shared.products,
    shared.qty,
    { key: "eventNo", label: "Event No", render: (row) => textOrDash(row.eventNo) },
    { key: "releasedAt", label: "Released", render: (row) => dateOrDash(row.releasedAt) },
    { key: "rfqNo", label: "RFQ No", render: (row) => textOrDash(row.rfqNoFormatted) },
    shared.lastSent,
    shared.followUps,
  ],
  rowMenu: (row, navigate) => [
    {
      label: "View Vendor",
      description: "Open the per-vendor RFQ detail page",
      disabled: !row.eventId,
      action: () => navigate(`/procurement/event/${encodeURIComponent(row.eventId ?? "")}/vendor/${encodeURIComponent(row._id)}`),
    },
    {
      label: "Follow-up History",
      description: "All past follow-ups sent, queued or failed",
      action: () =>
        showMailHistory({
          title: "Follow-up History",
          request: vendorFollowUpHistoryRequest,
          body: { vendorInvitationId: row._id },
          failureMessage: "Failed to load follow-up history.",
          emptyText: "No follow-ups sent for this vendor invitation yet.",
          card: supplierHistoryCard({ calls: vendorQueueFileCalls, pdfName: "Enquiry.pdf", pdfLabel: "RFQ PDF" }),
        }),
    },
    {
      label: "Latest RFQ Send",
      description: "Original RFQ email + attachments",
      action: () =>
        showLatestMail({
          title: "Latest RFQ Send",
          request: vendorLatestRfqRequest,
          body: { vendorInvitationId: row._id },
          failureMessage: "Failed to load latest RFQ.",
          noneText: "No successful RFQ has been sent to this vendor yet.",
          files: { calls: vendorQueueFileCalls, pdfName: "RFQ.pdf", pdfLabel: "RFQ PDF" },
        }),
    },
  ],
  maySend: (perm) => hasPermission(perm, "procurement.vendorEnquiryFollowUp"),
  sendTarget: {
    request: vendorFollowUpSendRequest,
    idsField: "vendorInvitationIds",
    useCase: "followupSupplier",
    explanation:
      "Each selected vendor invitation receives its configured follow-up email. Subject and body come from your firm's Vendor Follow-up template — recipients are resolved server-side.",
    noAccountText: "No account is allowed for vendor follow-ups. Ask an admin to configure the policy.",
  },
  sentEvent: (firmId) => `vendor-followup:${firmId}`,
  sentNotice: {
    title: "Follow-ups sent",
    sentText: (count) => (count === 1 ? "A vendor follow-up email was just sent." : `${count} vendor follow-up emails were just sent.`),
  },
};

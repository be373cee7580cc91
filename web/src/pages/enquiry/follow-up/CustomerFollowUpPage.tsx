import { hasPermission } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { FollowUpPage, showLatestMail, type FollowUpPageSetup } from "@/features/followUp";
import { customerFilterFields, customerFollowUpTarget, customerSentNotice, latestQuotation } from "./customerFollowUpSetup";
import { followUpColumns } from "./followUpColumns";
import { FollowUpHistoryModal } from "./FollowUpHistoryModal";
import { followUpListSource, type FollowUpRow } from "./followUpRequests";

const customerFollowUp: FollowUpPageSetup<FollowUpRow> = {
  title: "Customer Follow-Up",
  tableId: "followup-table",
  emptyMessage: "No enquiries awaiting follow-up.",
  refreshDescription: "Reload the follow-up list",
  tooltips: ["customer", "contactPerson", "product"],
  listSource: followUpListSource,
  filterFields: customerFilterFields,
  columns: followUpColumns,
  rowMenu: (row, navigate) => [
    { label: "View Enquiry", description: "Open the full enquiry page", action: () => navigate(`/enquiry/view/${row._id}`) },
    {
      label: "Follow-up History",
      description: "All past follow-ups sent, queued or failed",
      action: () => void showModalImperative((resolve) => <FollowUpHistoryModal enquiryId={row._id} onClose={() => resolve()} />, { size: "xl" }),
    },
    {
      label: "Latest Quotation",
      description: "Last delivered quotation + PDF",
      action: () => showLatestMail(latestQuotation(row._id)),
    },
  ],
  maySend: (perm) => hasPermission(perm, "enquiry.sendFollowUp") || hasPermission(perm, "enquiry.sendOffer"),
  sendTarget: customerFollowUpTarget,
  sentEvent: (firmId) => `enquiry-followup:${firmId}`,
  sentNotice: customerSentNotice,
};

/** Enquiries whose quotation went out and whose purchase order has not come: follow-ups for several at once. */
export default function CustomerFollowUpPage() {
  return <FollowUpPage setup={customerFollowUp} />;
}

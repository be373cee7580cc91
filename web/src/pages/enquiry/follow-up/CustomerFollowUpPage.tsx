import { hasPermission } from "@vornhal/model/permissions";
import { useMemo, useState } from "react";
import { useNavigate } from "react-router-dom";
import type { ContextMenuItem } from "@/core/contextMenu";
import { showModalImperative } from "@/core/modals";
import { useCurrentUser } from "@/core/session";
import { FollowUpTable, useFollowUpList, useFollowUpSelection, useSentNotice, type FollowUpSendTarget } from "@/shared/followUp";
import { PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { followUpColumns } from "./followUpColumns";
import { FollowUpFilters, type FollowUpFilterValues } from "./FollowUpFilters";
import { FollowUpHistoryModal } from "./FollowUpHistoryModal";
import { FollowUpPageMenu } from "./FollowUpPageMenu";
import { followUpListSource, type FollowUpRow } from "./followUpRequests";
import { FollowUpSentNotice } from "./FollowUpSentNotice";
import { LatestQuotationModal } from "./LatestQuotationModal";

const customerFollowUpTarget: FollowUpSendTarget = {
  path: "/api/v1/records/followup/bulk-send",
  idsField: "enquiryIds",
  useCase: "followupCustomer",
  explanation:
    "Each selected enquiry will receive its configured follow-up email. Gmail sends thread onto the original quotation where possible; others are composed fresh with the original quotation re-attached.",
  noAccountText: "No account is allowed for customer follow-ups. Ask an admin to configure the policy.",
};

/** Enquiries whose quotation went out and whose purchase order has not come: follow-ups for several at once. */
export default function CustomerFollowUpPage() {
  const navigate = useNavigate();
  const perm = usePerm();
  const maySend = hasPermission(perm, "enquiry.sendFollowUp") || hasPermission(perm, "enquiry.sendOffer");
  const [filters, setFilters] = useState<FollowUpFilterValues>({});
  const list = useFollowUpList<FollowUpRow>(followUpListSource, filters);
  const selection = useFollowUpSelection();
  const firmId = useCurrentUser()?.firmId;
  const notice = useSentNotice(typeof firmId === "string" && firmId ? `enquiry-followup:${firmId}` : undefined);

  const changeFilters = (next: FollowUpFilterValues) => {
    selection.clear();
    setFilters(next);
  };
  const refresh = () => {
    selection.clear();
    list.reload();
  };
  const columns = useMemo(() => followUpColumns(list.reload), [list.reload]);
  const rowMenu = (row: FollowUpRow): ContextMenuItem[] => [
    { label: "View Enquiry", description: "Open the full enquiry page", action: () => navigate(`/enquiry/view/${row._id}`) },
    {
      label: "Follow-up History",
      description: "All past follow-ups sent, queued or failed",
      action: () => void showModalImperative((resolve) => <FollowUpHistoryModal enquiryId={row._id} onClose={() => resolve()} />, { size: "xl" }),
    },
    {
      label: "Latest Quotation",
      description: "Last delivered quotation + PDF",
      action: () => void showModalImperative((resolve) => <LatestQuotationModal enquiryId={row._id} onClose={() => resolve()} />, { size: "xl" }),
    },
  ];

  return (
    <PageShell title="Customer Follow-Up" actions={<FollowUpPageMenu onRefresh={refresh} />}>
      <div className="flex flex-col gap-4 pb-20">
        <FollowUpFilters value={filters} onChange={changeFilters} />
        <FollowUpTable
          id="followup-table"
          columns={columns}
          list={list}
          selection={selection}
          emptyMessage="No enquiries awaiting follow-up."
          contextMenu={rowMenu}
          sendTarget={maySend ? customerFollowUpTarget : undefined}
        />
      </div>
      <FollowUpSentNotice
        count={notice.count}
        onDismiss={notice.close}
        onRefresh={() => {
          notice.close();
          refresh();
        }}
      />
    </PageShell>
  );
}

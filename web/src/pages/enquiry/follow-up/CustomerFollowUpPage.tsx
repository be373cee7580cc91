import { hasPermission } from "@vornhal/model/permissions";
import { useMemo, useState } from "react";
import { useNavigate } from "react-router-dom";
import type { ContextMenuItem } from "@/core/contextMenu";
import { showModalImperative } from "@/core/modals";
import { useCurrentUser } from "@/core/session";
import {
  FollowUpFilters,
  FollowUpPageMenu,
  FollowUpSentNotice,
  FollowUpTable,
  LatestMailModal,
  useFollowUpList,
  useFollowUpSelection,
  useSentNotice,
  type FollowUpFilterValues,
} from "@/shared/followUp";
import { PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { customerFilterFields, customerFollowUpTarget, customerSentNotice, latestQuotation } from "./customerFollowUpSetup";
import { followUpColumns } from "./followUpColumns";
import { FollowUpHistoryModal } from "./FollowUpHistoryModal";
import { followUpListSource, type FollowUpRow } from "./followUpRequests";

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
      action: () => void showModalImperative((resolve) => <LatestMailModal source={latestQuotation(row._id)} onClose={() => resolve()} />, { size: "xl" }),
    },
  ];

  return (
    <PageShell
      title="Customer Follow-Up"
      actions={
        <FollowUpPageMenu tableId="followup-table" refreshDescription="Reload the follow-up list" tooltips={["customer", "contactPerson", "product"]} onRefresh={refresh} />
      }
    >
      <div className="flex flex-col gap-4 pb-20">
        <div className="flex flex-wrap items-end gap-3">
          <FollowUpFilters fields={customerFilterFields} value={filters} onChange={changeFilters} />
        </div>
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
        texts={customerSentNotice}
        onDismiss={notice.close}
        onRefresh={() => {
          notice.close();
          refresh();
        }}
      />
    </PageShell>
  );
}

import { useEffect, useState } from "react";
import { useNavigate } from "react-router-dom";
import { showModalImperative } from "@/core/modals";
import { adminOr, usePageReady } from "@/core/routes";
import { PageShell, PageTabs } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { PendingApprovalsTab } from "./approvals/PendingApprovalsTab";
import { DeletedDispatchLogsModal } from "./deleted-logs/DeletedDispatchLogsModal";
import { DeliveryDeskMenu } from "./DeliveryDeskMenu";
import { permittedTabs, resolveTab } from "./deskTabs";
import { DeliveryHistoryTab } from "./history/DeliveryHistoryTab";
import { HistoryAdvancedFilterModal } from "./history/HistoryAdvancedFilterModal";
import { historyCriteriaCount, historyFilterFromUrl, historyFilterToUrl, type HistoryFilter } from "./history/historyFilter";
import { PendingAdvancedFilterModal } from "./pending/PendingAdvancedFilterModal";
import { PendingDeliveriesTab } from "./pending/PendingDeliveriesTab";
import { pendingCriteriaCount, pendingFilterFromUrl, pendingFilterToUrl, type PendingFilter } from "./pending/pendingFilter";
import { deskUrlFilterKeys, useDeskUrl } from "./useDeskUrl";

const historyUrlKeys = deskUrlFilterKeys.filter((key) => key !== "po");

/** The dispatch desk: orders still to deliver, entries awaiting approval, and the delivery history. */
export default function DeliveryReceiptPage() {
  const navigate = useNavigate();
  const permissions = usePerm() ?? {};
  const url = useDeskUrl();
  const tabs = permittedTabs(permissions);
  const tab = resolveTab(url.requestedTab, tabs);
  // Each tab takes the route's loader down once its data is in; a desk with no tab has none to wait for.
  usePageReady(tab === undefined);
  const [pendingFilter, setPendingFilter] = useState<PendingFilter>(() => pendingFilterFromUrl(url.openedWith));
  const [historyFilter, setHistoryFilter] = useState<HistoryFilter>(() => historyFilterFromUrl(url.openedWith));
  const { writeTab, writeFilters } = url;

  // A tab the user may not see (or none) is replaced by the first permitted one, in the address too.
  useEffect(() => {
    if (tab && url.requestedTab !== tab) writeTab(tab);
  }, [tab, url.requestedTab, writeTab]);
  useEffect(() => {
    if (tab === "pending") writeFilters(pendingFilterToUrl(pendingFilter), deskUrlFilterKeys);
    if (tab === "approvals") writeFilters(historyFilterToUrl(historyFilter), historyUrlKeys);
  }, [tab, pendingFilter, historyFilter, writeFilters]);

  const may = (right: Parameters<typeof adminOr>[0]) => adminOr(right)(permissions);
  const mayApprove = may("delivery.approveDeliverStockRequest");
  const maySeeNotes = may("delivery.seeDeliveryChallans");

  const openAdvancedFilter = async () => {
    if (tab === "pending") {
      const next = await showModalImperative<PendingFilter>((resolve) => <PendingAdvancedFilterModal filter={pendingFilter} onClose={resolve} />, {
        size: "xl",
        closeOnBackdropClick: true,
      });
      if (next) setPendingFilter(next);
    } else if (tab === "approvals") {
      const next = await showModalImperative<HistoryFilter>((resolve) => <HistoryAdvancedFilterModal filter={historyFilter} onClose={resolve} />, {
        size: "xl",
      });
      if (next) setHistoryFilter(next);
    }
  };

  return (
    <PageShell
      title="Delivery Receipt"
      subtitle="Manage and approve deliveries"
      actions={
        tab ? (
          <DeliveryDeskMenu
            tab={tab}
            activeCount={tab === "pending" ? pendingCriteriaCount(pendingFilter) : historyCriteriaCount(historyFilter)}
            onAdvancedFilter={() => void openAdvancedFilter()}
            mayViewDeletedLogs={may("delivery.seeDeliveryHistory")}
            onDeletedLogs={() => void showModalImperative((res) => <DeletedDispatchLogsModal res={res} />, { size: "2xl" })}
            maySendReceipts={may("delivery.sendReciptToCustomer")}
            onSendReceipts={() => navigate("/inventory/delivery-recipt/send")}
            maySeeNotes={maySeeNotes}
            onDeliveryNotes={() => navigate("/inventory/stock/delivery-challan")}
          />
        ) : null
      }
      tabs={tab ? <PageTabs tabs={tabs} active={tab} onChange={writeTab} /> : null}
    >
      {tab === "pending" ? <PendingDeliveriesTab filter={pendingFilter} onChange={setPendingFilter} /> : null}
      {tab === "pending-approvals" ? <PendingApprovalsTab mayApprove={mayApprove} maySeeNotes={maySeeNotes} /> : null}
      {tab === "approvals" ? (
        <DeliveryHistoryTab filter={historyFilter} onClear={() => setHistoryFilter({})} mayApprove={mayApprove} maySeeNotes={maySeeNotes} />
      ) : null}
    </PageShell>
  );
}

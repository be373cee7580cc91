import { useCallback } from "react";
import { usePageReady } from "@/core/routes";
import { InfiniteLoader } from "@/shared/pickers";
import { loadedCountLabel, pagesByOffset, useInfiniteList } from "@/shared/pageUtils";
import { showToast } from "@/shared/kit";
import { DataTable, useTooltipStore } from "@/shared/table";
import { DESK_PAGE_SIZE, fetchDeliveryEntries } from "../deliveryDeskRequests";
import type { DeliveryEntryRow } from "../deliveryDeskTypes";
import { DeliveryNotesSection } from "../notes/DeliveryNotesSection";
import { openEntryView } from "../openEntryView";
import { approvalColumns } from "./approvalColumns";

const failed = () => showToast("Failed to load pending approvals", { variant: "danger" });

/** Entries waiting for approval, appended 20 at a time, after the delivery notes awaiting the same. */
export function PendingApprovalsTab({ mayApprove, maySeeNotes }: { mayApprove: boolean; maySeeNotes: boolean }) {
  const productTooltips = useTooltipStore((state) => state.visible.product);
  const loadPage = useCallback(async (start: number) => {
    const result = await fetchDeliveryEntries({ status: "pending" }, Math.floor(start / DESK_PAGE_SIZE) + 1, "Failed to load pending approvals");
    if (!result.ok) return result;
    const docs = result.data.docs;
    return { ok: true as const, data: docs, message: result.message, body: { ...result.extras, data: docs } };
  }, []);
  const list = useInfiniteList({ ...pagesByOffset<DeliveryEntryRow>(DESK_PAGE_SIZE, loadPage), onFailure: failed });
  usePageReady(list.loadedOnce);
  const view = (entry: DeliveryEntryRow) => void openEntryView(entry, mayApprove, list.reload);
  return (
    <div className="flex flex-col gap-4">
      {maySeeNotes ? <DeliveryNotesSection statuses={["delivered", "linkPending"]} /> : null}
      <div>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs">{loadedCountLabel(list.loadedCount, list.hasMore)}</span>
      </div>
      <DataTable
        id="delivery-pending-approvals-table"
        columns={approvalColumns({ productTooltips, onView: view })}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={!list.loadedOnce}
        emptyMessage="No pending approvals."
        tableEnd={<InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
    </div>
  );
}

import { useState } from "react";
import { usePageReady } from "@/core/routes";
import { mergeClassNames } from "@/core/theme";
import { DataTable, useTooltipStore } from "@/shared/table";
import { ClearFiltersChip } from "../ClearFiltersChip";
import { DESK_PAGE_SIZE } from "../deliveryDeskRequests";
import type { DeliveryEntryRow } from "../deliveryDeskTypes";
import { DeliveryNotesSection } from "../notes/DeliveryNotesSection";
import { openEntryView } from "../openEntryView";
import { historyColumns } from "./historyColumns";
import { historyCriteriaCount, historyFilterBody, type HistoryFilter, type HistoryStatus } from "./historyFilter";
import { useDeliveryHistory } from "./useDeliveryHistory";

const statusChips: ReadonlyArray<{ status: HistoryStatus; label: string }> = [
  { status: "", label: "All" },
  { status: "approved", label: "Approved" },
  { status: "rejected", label: "Rejected" },
];

type Props = { filter: HistoryFilter; onClear: () => void; mayApprove: boolean; maySeeNotes: boolean };

/** Delivery and return entries by status under the advanced filter, after the approved and linked delivery notes. */
export function DeliveryHistoryTab({ filter, onClear, mayApprove, maySeeNotes }: Props) {
  const productTooltips = useTooltipStore((state) => state.visible.product);
  const [status, setStatus] = useState<HistoryStatus>("");
  const history = useDeliveryHistory(historyFilterBody(status, filter));
  usePageReady(history.loaded);
  const view = (entry: DeliveryEntryRow) => void openEntryView(entry, mayApprove, history.reloadFirst);
  return (
    <div className="flex flex-col gap-4">
      {maySeeNotes ? <DeliveryNotesSection statuses={["approved", "linked"]} /> : null}
      <div className="flex flex-wrap items-center gap-2">
        {statusChips.map((chip) => (
          <button
            key={chip.label}
            type="button"
            aria-pressed={chip.status === status}
            onClick={() => setStatus(chip.status)}
            className={mergeClassNames("rounded-full px-3 py-1 text-sm", chip.status === status ? "bg-accent text-accent-foreground" : "bg-default")}
          >
            {chip.label}
            {chip.status === status && history.total !== undefined ? <span className="ml-1.5 text-xs">{history.total}</span> : null}
          </button>
        ))}
        <ClearFiltersChip count={historyCriteriaCount(filter)} onClear={onClear} />
      </div>
      <DataTable
        id="delivery-approvals-table"
        columns={historyColumns({ productTooltips, onView: view })}
        data={history.rows}
        keyExtractor={(row) => row._id}
        isLoading={history.isLoading}
        emptyMessage="No delivery records found."
        pagination={{ currentPage: history.page, totalPages: history.totalPages, onPageChange: history.changePage, pageSize: DESK_PAGE_SIZE }}
      />
    </div>
  );
}

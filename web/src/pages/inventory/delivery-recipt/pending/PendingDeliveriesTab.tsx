import { PartyQuickFilters, type PartyQuickFilter } from "@/shared/filters";
import { DataTable, useTooltipStore } from "@/shared/table";
import { ClearFiltersChip } from "../ClearFiltersChip";
import { DESK_PAGE_SIZE } from "../deliveryDeskRequests";
import { pendingColumns } from "./pendingColumns";
import { pendingAdvancedOnlyCount, pendingFilterBody, withoutAdvancedOnly, type PendingFilter } from "./pendingFilter";
import { usePendingDeliveries } from "./usePendingDeliveries";

const quickPlaceholders = { customer: "Search customers...", contactPerson: "Search CPs...", poNumber: "Search PO..." };

type Props = { filter: PendingFilter; onChange: (filter: PendingFilter) => void };

/** Orders with goods still to deliver, with quick filters and the stock and pending arrivals per line. */
export function PendingDeliveriesTab({ filter, onChange }: Props) {
  const productTooltips = useTooltipStore((state) => state.visible.product);
  const list = usePendingDeliveries(pendingFilterBody(filter));
  const changeQuick = (patch: Partial<PartyQuickFilter>) => onChange({ ...filter, ...patch });
  return (
    <div className="flex flex-col gap-4">
      <PartyQuickFilters filter={filter} onChange={changeQuick} placeholders={quickPlaceholders}>
        <ClearFiltersChip count={pendingAdvancedOnlyCount(filter)} onClear={() => onChange(withoutAdvancedOnly(filter))} />
      </PartyQuickFilters>
      <DataTable
        id="delivery-pending-table"
        columns={pendingColumns({ stock: list.stock, pendingArrival: list.pendingArrival, refresh: list.reloadCurrent, productTooltips })}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={list.isLoading}
        emptyMessage="No pending deliveries found."
        pagination={{ currentPage: list.page, totalPages: list.totalPages, onPageChange: list.changePage, pageSize: DESK_PAGE_SIZE }}
      />
    </div>
  );
}

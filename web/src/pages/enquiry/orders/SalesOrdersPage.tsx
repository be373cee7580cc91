import { hasPermission } from "@vornhal/model/permissions";
import { useState } from "react";
import { useNavigate } from "react-router-dom";
import { showModalImperative } from "@/core/modals";
import { PartyQuickFilters } from "@/shared/filters";
import { PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { DataTable, useTooltipStore } from "@/shared/table";
import { DeletedOrdersModal } from "./DeletedOrdersModal";
import { OrderAdvancedFiltersModal } from "./OrderAdvancedFiltersModal";
import { orderColumns } from "./orderColumns";
import { menuFilterCount, orderFilterBody, type OrderAdvancedFilter, type OrderQuickFilter } from "./orderFilter";
import { ORDERS_PAGE_SIZE } from "./orderListRequests";
import { OrdersMenu } from "./OrdersMenu";
import { OrderStatusFilter } from "./OrderStatusFilter";
import { useOrdersList } from "./useOrdersList";

const quickPlaceholders = { customer: "Search customers...", contactPerson: "Search contact persons...", poNumber: "Search PO number..." };

/** Sales orders, 20 a page, with quick and advanced filters and the deleted orders. */
export default function SalesOrdersPage() {
  const navigate = useNavigate();
  const permissions = usePerm();
  const productTooltips = useTooltipStore((state) => state.visible.product);
  const [quick, setQuick] = useState<OrderQuickFilter>({ poNumber: "", status: "" });
  const [advanced, setAdvanced] = useState<OrderAdvancedFilter>({});
  const list = useOrdersList(orderFilterBody(quick, advanced));

  const changeQuick = (patch: Partial<OrderQuickFilter>) => {
    setQuick((current) => ({ ...current, ...patch }));
    // A customer chosen above clears the contact person below and in the advanced filter alike.
    if ("customerId" in patch) setAdvanced((current) => ({ ...current, cpId: undefined }));
  };

  const openAdvanced = async () => {
    const next = await showModalImperative<OrderAdvancedFilter>(
      (resolve) => <OrderAdvancedFiltersModal filter={{ ...advanced, customerId: quick.customerId, cpId: quick.cpId }} onClose={resolve} />,
      { size: "xl", closeOnBackdropClick: true },
    );
    if (!next) return;
    setAdvanced(next);
    setQuick((current) => ({ ...current, customerId: next.customerId, cpId: next.cpId }));
  };

  const openDeleted = () => void showModalImperative((res) => <DeletedOrdersModal onChanged={list.reloadFirst} res={res} />, { size: "cover" });

  return (
    <PageShell
      title={<span>Sales Orders {list.total !== undefined ? <span className="text-base font-normal text-muted">({list.total})</span> : null}</span>}
      subtitle="Track and manage customer orders"
      actions={
        <OrdersMenu
          activeCount={menuFilterCount(advanced)}
          mayAcknowledge={hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, "sales.sendOrderAcknowledgment")}
          mayViewDeleted={hasPermission(permissions, "sales.viewDeletedOrders")}
          onAdvancedFilters={() => void openAdvanced()}
          onAcknowledgment={() => navigate("/enquiry/order-acknowledgment")}
          onViewDeleted={openDeleted}
        />
      }
    >
      <div className="flex flex-col gap-4">
        <PartyQuickFilters filter={quick} onChange={changeQuick} placeholders={quickPlaceholders}>
          <OrderStatusFilter status={quick.status} onChange={(status) => changeQuick({ status })} />
        </PartyQuickFilters>
        <DataTable
          id="orders-table"
          columns={orderColumns({ refresh: list.reloadCurrent, productTooltips })}
          data={list.rows}
          keyExtractor={(row) => row._id}
          isLoading={list.isLoading}
          emptyMessage="No orders found. Adjust filters or convert an enquiry to create one."
          pagination={{ currentPage: list.page, totalPages: list.totalPages, onPageChange: list.changePage, pageSize: ORDERS_PAGE_SIZE }}
        />
      </div>
    </PageShell>
  );
}

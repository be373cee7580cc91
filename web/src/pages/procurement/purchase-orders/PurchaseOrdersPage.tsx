import { hasPermission } from "@vornhal/model/permissions";
import { useNavigate } from "react-router-dom";
import { useModal } from "@/core/modals";
import { Button, PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { DataTable, PrevNextPager } from "@/shared/table";
import { PurchaseOrderAdvancedSearch, type AdvancedSearchValues } from "./list/PurchaseOrderAdvancedSearch";
import { purchaseOrderColumns } from "./list/purchaseOrderColumns";
import { PurchaseOrderFilterBar } from "./list/PurchaseOrderFilterBar";
import { PurchaseOrdersMenu } from "./list/PurchaseOrdersMenu";
import { usePurchaseOrderList } from "./list/usePurchaseOrderList";
import { usePurchaseOrderQuery } from "./list/usePurchaseOrderQuery";

export const NO_LIST_RIGHT = "You don't have permission to view purchase orders.";

const viewPath = (id: string) => `/procurement/purchase-orders/view/${encodeURIComponent(id)}`;

/** The firm's purchase orders, twenty a page, filtered in the page. */
function PurchaseOrderList() {
  const navigate = useNavigate();
  const modals = useModal();
  const permissions = usePerm();
  const { query, page, setPage, changeQuery, resetFilters, chooseDefaultStatus } = usePurchaseOrderQuery();
  const list = usePurchaseOrderList(query, page);
  const openView = (id: string) => void navigate(viewPath(id));

  const openAdvancedSearch = async () => {
    const values = await modals.showModal<AdvancedSearchValues | undefined>((res) => <PurchaseOrderAdvancedSearch query={query} onClose={res} />, {
      size: "xl",
      closeOnBackdropClick: true,
    });
    if (values) changeQuery(values);
  };

  const actions = (
    <div className="flex items-center gap-2">
      {hasPermission(permissions, "procurement.createPurchaseOrder") ? (
        <Button onPress={() => void navigate("/procurement/purchase-orders/add")}>Generate Purchase Order</Button>
      ) : null}
      <PurchaseOrdersMenu
        onDefaultStatus={chooseDefaultStatus}
        onAdvancedSearch={() => void openAdvancedSearch()}
        onFollowUp={() => void navigate("/procurement/po-follow-up")}
        onRefresh={list.reload}
        onResetFilters={resetFilters}
      />
    </div>
  );

  return (
    <PageShell title="Purchase Orders" actions={actions}>
      <div className="flex flex-col gap-4">
        <PurchaseOrderFilterBar query={query} onChange={changeQuery} />
        <DataTable
          id="procurement-purchase-orders"
          columns={purchaseOrderColumns((row) => openView(row._id))}
          data={list.rows}
          keyExtractor={(row) => row._id}
          isLoading={list.isLoading}
          emptyMessage="No purchase orders match the current filter."
          contextMenuConfig={(row) => [{ label: "View", action: () => openView(row._id) }]}
        />
        <PrevNextPager page={page} pageCount={list.pageCount} onPage={setPage} />
      </div>
    </PageShell>
  );
}

/** Purchase orders, for holders of the right to view placed orders. */
export default function PurchaseOrdersPage() {
  if (!hasPermission(usePerm(), "procurement.viewAlreadyPlacedPurchaseOrders")) {
    return (
      <PageShell title="Purchase Orders">
        <p className="text-muted">{NO_LIST_RIGHT}</p>
      </PageShell>
    );
  }
  return <PurchaseOrderList />;
}

import { ArrowLeft } from "lucide-react";
import { useParams, useSearchParams } from "react-router-dom";
import { useModal } from "@/core/modals";
import { PageUnavailable } from "@/core/routes";
import { Button, PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { AdditionalChargesViewTable } from "@/features/sales/AdditionalChargesViewTable";
import { PurchaseOrderCards } from "./PurchaseOrderCards";
import { purchaseOrderMenuGroups, type PurchaseOrderMenuId } from "./purchaseOrderMenu";
import { PurchaseOrderProducts } from "./PurchaseOrderProducts";
import { runPurchaseOrderAction } from "./runPurchaseOrderAction";
import { usePurchaseOrder } from "./usePurchaseOrder";

/** One purchase order with every action on it in one menu; `show-dropdown=false` in the address hides the menu. */
export default function PurchaseOrderViewPage() {
  const { id = "" } = useParams();
  const [search] = useSearchParams();
  const permissions = usePerm();
  const modals = useModal();
  const { order, failure, reload } = usePurchaseOrder(id);

  if (!order) return failure ? <PageUnavailable title="Purchase Order Details" message={failure} /> : null;

  const navigate = (path: string) => modals.closeAllAndNavigate(path);
  const showMenu = search.get("show-dropdown") !== "false";
  const groups = purchaseOrderMenuGroups(order, permissions);
  const onAction = (entry: { id: PurchaseOrderMenuId }) => void runPurchaseOrderAction(entry.id, { order, modals, reload, navigate });

  const actions = (
    <>
      <Button variant="ghost" onPress={() => navigate("/procurement/purchase-orders")}>
        <ArrowLeft className="size-4" aria-hidden />
        Purchase Orders
      </Button>
      {showMenu && groups.length > 0 ? <ActionMenu label="Purchase order actions" groups={groups} onAction={onAction} /> : null}
    </>
  );
  return (
    <PageShell title="Purchase Order Details" actions={actions}>
      <div className="flex flex-col gap-4">
        <PurchaseOrderCards order={order} />
        <PurchaseOrderProducts lines={order.products} />
        <AdditionalChargesViewTable id="purchase-order-view-charges" charges={order.additionalCharges} />
      </div>
    </PageShell>
  );
}

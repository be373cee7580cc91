import { useCallback } from "react";
import { Link, useNavigate, useParams } from "react-router-dom";
import { usePageReady } from "@/core/routes";
import { usePerm } from "@/shared/permissions";
import { PageShell } from "@/shared/kit";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { AdditionalChargesViewTable } from "@/features/sales/AdditionalChargesViewTable";
import { CommissionTable } from "@/features/sales/CommissionTable";
import { holdsRight } from "@/features/sales/enquiryRules";
import { Tag } from "@/features/sales/InfoCard";
import type { MenuEntry } from "@/features/sales/actionMenuTypes";
import { OrderProductsTable } from "./OrderProductsTable";
import { orderMenuGroups, type OrderMenuEntryId } from "./orderMenu";
import { runOrderMenuEntry } from "./orderMenuActions";
import { SalesOrderCards } from "./SalesOrderCards";
import { useSalesOrder } from "./useSalesOrder";

function OrderNotFound() {
  return (
    <div className="flex flex-col items-center gap-3 p-10 text-center">
      <p className="text-lg font-semibold">Order not found</p>
      <Link to="/enquiry/orders" className="text-sm font-medium text-accent hover:underline">
        Back to Orders
      </Link>
    </div>
  );
}

/** The page of one sales order: its facts and value, lines, charges, and every action on it. */
export default function SalesOrderView() {
  const { id = "" } = useParams();
  const navigate = useNavigate();
  const permissions = usePerm();
  const { state, reload } = useSalesOrder(id);
  // The route leaves the full-screen loader up while this page's code arrives; the page shows its own "Loading…".
  usePageReady(state.phase !== "loading");
  const order = state.phase === "loaded" ? state.order : undefined;
  const onAction = useCallback(
    (entry: MenuEntry<OrderMenuEntryId>) => {
      if (order) void runOrderMenuEntry(entry.id, { order, permissions, reload, navigate: (path) => void navigate(path) });
    },
    [order, permissions, reload, navigate],
  );
  if (state.phase === "missing") return <OrderNotFound />;
  if (state.phase === "failed") return null;
  if (state.phase === "loading" || !order) return <p className="p-10 text-center text-muted">Loading…</p>;
  const pending = state.pendingDeliveries;
  const header = (
    <div className="flex items-center gap-2">
      {order.isDelivered ? <Tag tone="success">Delivered</Tag> : <Tag tone="warning">Pending Delivery</Tag>}
      <ActionMenu label="Order actions" groups={orderMenuGroups(order, permissions, pending)} onAction={onAction} marked={pending} />
    </div>
  );
  return (
    <PageShell
      title={order.idOfCustomer?.customerName || "Order"}
      subtitle={order.enquiryNo ? `Enquiry ref: ${order.enquiryNo}` : undefined}
      actions={header}
    >
      <div className="flex flex-col gap-4">
        <SalesOrderCards order={order} showNote={holdsRight(permissions, "enquiry.viewUniversalNotes")} />
        <OrderProductsTable lines={order.products ?? []} />
        <AdditionalChargesViewTable id="order-view-charges" charges={order.additionalCharges} />
        {holdsRight(permissions, "enquiry.viewCommisionsList") ? (
          <CommissionTable id="order-view-commission" entries={order.commisionList ?? []} />
        ) : null}
      </div>
    </PageShell>
  );
}

import { Popover } from "@heroui/react";
import { Filter } from "lucide-react";
import { MenuAction } from "@/shared/filters";
import { DeliveryColumnToggle } from "@/shared/table";
import type { DeskTab } from "./deskTabs";

const tableOfTab: Readonly<Record<DeskTab, string>> = {
  pending: "delivery-pending-table",
  "pending-approvals": "delivery-pending-approvals-table",
  approvals: "delivery-approvals-table",
};

type Props = {
  tab: DeskTab;
  activeCount: number;
  onAdvancedFilter: () => void;
  mayViewDeletedLogs: boolean;
  onDeletedLogs: () => void;
  maySendReceipts: boolean;
  onSendReceipts: () => void;
  maySeeNotes: boolean;
  onDeliveryNotes: () => void;
};

const countBadge = (count: number) => <span className="rounded-full bg-default px-2 py-0.5 text-xs font-normal">{count}</span>;

/** The desk's one menu: the active table's columns and hover cards, its filter, the deleted logs, receipts and notes. */
export function DeliveryDeskMenu(props: Props) {
  const { tab, activeCount } = props;
  return (
    <Popover>
      <Popover.Trigger aria-label="Delivery menu" className="inline-flex">
        <span className="inline-flex items-center gap-2 rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <Filter className="size-4" aria-hidden />
          {activeCount > 0 && tab !== "pending-approvals" ? (
            <span className="rounded-full bg-accent px-1.5 text-xs text-accent-foreground">{activeCount}</span>
          ) : null}
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label="Delivery menu" className="p-1">
          <DeliveryColumnToggle tableId={tableOfTab[tab]} tooltipKeys={["customer", "product"]} />
          {tab === "pending" ? (
            <MenuAction
              label="Advanced Filter"
              description="Filter by customer, CP, PO, product or date"
              badge={countBadge(activeCount)}
              onPress={props.onAdvancedFilter}
            />
          ) : null}
          {tab === "approvals" ? (
            <MenuAction
              label="Advanced Filter"
              description="Filter & sort by customer, CP, product or date"
              badge={countBadge(activeCount)}
              onPress={props.onAdvancedFilter}
            />
          ) : null}
          {tab === "approvals" && props.mayViewDeletedLogs ? (
            <MenuAction label="Deleted Dispatch Logs" description="Audit trail of deleted deliveries" onPress={props.onDeletedLogs} />
          ) : null}
          {props.maySendReceipts ? (
            <MenuAction label="Send Delivery Receipt" description="Email approved receipts to the customer" onPress={props.onSendReceipts} />
          ) : null}
          {props.maySeeNotes ? (
            <MenuAction label="Delivery Note" description="Goods handed over before a sales order exists" onPress={props.onDeliveryNotes} />
          ) : null}
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

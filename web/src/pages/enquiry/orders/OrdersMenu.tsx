import { Popover } from "@heroui/react";
import { Filter } from "lucide-react";
import { TableSubmenu, TooltipVisibilitySubmenu, type TooltipKey } from "@/shared/table";
import { MenuAction } from "@/shared/filters";

const orderTooltips: readonly TooltipKey[] = ["customer", "contactPerson", "product"];

type OrdersMenuProps = {
  activeCount: number;
  mayAcknowledge: boolean;
  mayViewDeleted: boolean;
  onAdvancedFilters: () => void;
  onAcknowledgment: () => void;
  onViewDeleted: () => void;
};

const countBadge = (count: number) => <span className="rounded-full bg-default px-2 py-0.5 text-xs font-normal">{count} active</span>;

/** The list's one menu: advanced filters, columns, hover previews, acknowledgments and deleted orders. */
export function OrdersMenu(props: OrdersMenuProps) {
  return (
    <Popover>
      <Popover.Trigger aria-label="Orders menu" className="inline-flex">
        <span className="inline-flex items-center gap-2 rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <Filter className="size-4" aria-hidden />
          {props.activeCount > 0 ? <span className="rounded-full bg-accent px-1.5 text-xs text-accent-foreground">{props.activeCount}</span> : null}
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label="Orders menu" className="p-1">
          <MenuAction
            label="Advanced Filters"
            description="Product, head and date-range filters"
            badge={countBadge(props.activeCount)}
            onPress={props.onAdvancedFilters}
          />
          <TableSubmenu id="orders-table" description="Show or hide table columns" />
          <TooltipVisibilitySubmenu keys={orderTooltips} />
          {props.mayAcknowledge ? (
            <MenuAction
              label="Order Acknowledgment"
              description={'Send a "thank you for your order" mail to customers'}
              onPress={props.onAcknowledgment}
            />
          ) : null}
          {props.mayViewDeleted ? (
            <MenuAction label="View Deleted Orders" description="Restore or permanently remove orders" onPress={props.onViewDeleted} />
          ) : null}
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

import { RotateCcw } from "lucide-react";
import { MenuAction, MenuSubmenu, PageMenu, TableSubmenu } from "@/shared/table";
import { usePurchaseOrderDefaults } from "./purchaseOrderDefaultsStore";
import { defaultStatusLabel, statusChoices } from "./purchaseOrderListQuery";

type PurchaseOrdersMenuProps = {
  onDefaultStatus: (status: string) => void;
  onAdvancedSearch: () => void;
  onFollowUp: () => void;
  onRefresh: () => void;
  onResetFilters: () => void;
};

const badgeClass = "rounded-full bg-default px-2 py-0.5 text-xs font-normal";
const defaultChoices = [{ value: "", label: "All Statuses" }, ...statusChoices];

/** The list's options: columns, the default status, the advanced search, the follow-up page, refresh and reset. */
export function PurchaseOrdersMenu(props: PurchaseOrdersMenuProps) {
  const defaultStatus = usePurchaseOrderDefaults((state) => state.defaultStatus);
  return (
    <PageMenu label="Purchase Orders options">
      <TableSubmenu id="procurement-purchase-orders" />
      <MenuSubmenu
        label="Default Status"
        description="Default status applied when page opens"
        badge={<span className={badgeClass}>{defaultStatusLabel(defaultStatus)}</span>}
      >
        <div className="flex items-center justify-between px-2 pt-1 text-xs font-semibold text-muted">
          <span>Default Status</span>
          <button
            type="button"
            title="Reset to defaults"
            aria-label="Reset to defaults"
            className="rounded p-1 hover:bg-default"
            onClick={() => props.onDefaultStatus("")}
          >
            <RotateCcw className="size-3.5" aria-hidden />
          </button>
        </div>
        {defaultChoices.map((choice) => (
          <MenuAction
            key={choice.value || "all"}
            label={choice.label}
            checked={defaultStatus === choice.value}
            onPress={() => props.onDefaultStatus(choice.value)}
          />
        ))}
      </MenuSubmenu>
      <MenuAction label="Advanced Search" description="Filter by PO number and date range" onPress={props.onAdvancedSearch} />
      <MenuAction label="PO Follow-up" description="Chase suppliers on sent / partially-arrived POs" onPress={props.onFollowUp} />
      <MenuAction label="Refresh" description="Reload the current page" onPress={props.onRefresh} />
      <MenuAction label="Reset Filters" description="Clear every active search filter" onPress={props.onResetFilters} />
    </PageMenu>
  );
}

import { MenuAction } from "@/shared/table/MenuAction";
import { MenuSubmenu } from "@/shared/table/MenuSubmenu";
import { TableUIDropdown } from "@/shared/table/TableUIDropdown";
import { TooltipVisibilitySubmenu } from "@/shared/table/TooltipVisibilitySubmenu";
import { useSupplierMatchSort } from "./supplierMatchSortStore";

export const SUPPLIER_MATCH_TABLE_ID = "po-source-supplier-match";

/** The supplier match's options: the sort choice, the columns and the product tooltips. */
export function SupplierMatchOptionsMenu() {
  const sort = useSupplierMatchSort((state) => state.sort);
  const setSort = useSupplierMatchSort((state) => state.setSort);
  return (
    <TableUIDropdown idOfTable={SUPPLIER_MATCH_TABLE_ID} hiddenKeys={["place"]}>
      <MenuSubmenu label="Sort Suppliers" description="By product count or name">
        <MenuAction
          label="Alphabetically"
          description="Supplier name A→Z"
          checked={sort === "alphabetical"}
          onPress={() => setSort("alphabetical")}
        />
        <MenuAction
          label="Quantitatively"
          description="Most products, then quantity, first"
          checked={sort === "quantitative"}
          onPress={() => setSort("quantitative")}
        />
      </MenuSubmenu>
      <TooltipVisibilitySubmenu keys={["product"]} />
    </TableUIDropdown>
  );
}

import { Button } from "@/shared/kit";
import { ProductHoverTooltip } from "@/features/sales";
import { perLine, type ColumnDescriptor } from "@/shared/table";
import type { DeliveryEntryRow } from "./deliveryDeskTypes";

/** Per line the code name with a card of its make, quantity and price. */
export const entryProducts = (row: DeliveryEntryRow, productTooltips: boolean) =>
  perLine(row.products, (line) => (
    <ProductHoverTooltip
      name={line.productCodeName}
      description={line.description}
      make={line.make?.name ?? null}
      quantity={line.quantity}
      pricePerUnit={line.pricePerUnit}
      isToolTipDisabled={!productTooltips}
    />
  ));

export const entryQuantities = (row: DeliveryEntryRow) => perLine(row.products, (line) => line.quantity ?? 0);

export const deliveredByName = (row: DeliveryEntryRow) => row.deliveredBy?.name || "—";

/** The last column of an entries table: "View" opens the entry. */
export const viewEntryColumn = (onView: (entry: DeliveryEntryRow) => void): ColumnDescriptor<DeliveryEntryRow> => ({
  key: "actions",
  label: "View",
  render: (row) => (
    <Button size="sm" variant="secondary" onPress={() => onView(row)}>
      View
    </Button>
  ),
});

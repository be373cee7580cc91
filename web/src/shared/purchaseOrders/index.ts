export { POTotal } from "./POTotal";
export { ColumnLabels } from "@/shared/productLines";
export { PriceTooltip } from "@/shared/productLines";
export { OneMakePicker, type OneMakePickerProps } from "./OneMakePicker";
export { newPurchaseOrderLine, type PurchaseOrderFormLine, type PurchaseOrderFormValues } from "./purchaseOrderFormValues";

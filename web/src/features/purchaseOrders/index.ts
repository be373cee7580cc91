export { purchaseOrderStatusDisplay } from "./purchaseOrderStatus";
export { purchaseOrderStatusOf } from "./purchaseOrderStatus";
export type { PurchaseOrderStatusDisplay } from "./purchaseOrderStatus";
export { purchaseOrderViewTotals } from "./purchaseOrderTotals";
export type { PurchaseOrderTotals } from "./purchaseOrderTotals";
export { purchaseOrderActionRules } from "./purchaseOrderActions";
export { purchaseOrderOffers } from "./purchaseOrderActions";
export type {
  PurchaseOrderAction,
  PurchaseOrderActionRule,
  PurchaseOrderEditableAction,
  PurchaseOrderOffers,
  PurchaseOrderState,
} from "./purchaseOrderActions";
export { peekNextPoNumber } from "./poNumberPeek";
export { manualPoNumbering } from "./poNumberPeek";
export type { PoNumberPeek } from "./poNumberPeek";
export { purchaseOrderSaveFields } from "./purchaseOrderSaveBody";
export type { SaveBodyFormLine, SaveBodyFormValues } from "./purchaseOrderSaveBody";
export { poRevisionText } from "./poRevisionText";
export type { ProductStockAnalyticsModalProps } from "./ProductStockAnalyticsModal";
export { registerProductStockAnalyticsModal } from "./registerProductStockAnalyticsModal";
export { POTotal } from "./POTotal";
export { ColumnLabels } from "@/shared/productLines";
export { PriceTooltip } from "@/shared/productLines";
export { OneMakePicker, type OneMakePickerProps } from "./OneMakePicker";
export { loadAllowedMakes } from "./useAllowedMakes";
export { newPurchaseOrderLine, type PurchaseOrderFormLine, type PurchaseOrderFormValues } from "./purchaseOrderFormValues";

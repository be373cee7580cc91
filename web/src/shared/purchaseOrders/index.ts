export type { ProductStockAnalyticsModalProps } from "./ProductStockAnalyticsModal";
export { registerProductStockAnalyticsModal } from "./registerProductStockAnalyticsModal";

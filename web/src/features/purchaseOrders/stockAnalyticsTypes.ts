export type {
  CodePosition,
  MovementFigures,
  MovementMonth,
  PurchaseFigures,
  StockPurchaseRow as PurchaseRow,
  SaleRow,
  SalesFigures,
  StockAnalyticsTab,
  StockFigures,
  TradeMonth,
} from "@vornhal/model/requests";

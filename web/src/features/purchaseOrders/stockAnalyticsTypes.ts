export type {
  CodePosition,
  MovementFigures,
  MovementMonth,
  PurchaseFigures,
  PurchaseRow,
  SaleRow,
  SalesFigures,
  StockAnalyticsTab,
  StockFigures,
  TradeMonth,
} from "@vornhal/model/requests";

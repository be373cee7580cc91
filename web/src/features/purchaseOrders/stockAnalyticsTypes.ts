/** The service's analytics tabs; the screen's "Movements" and "Analytics" both read "movement". */
export type StockAnalyticsTab = "stock" | "sales" | "purchase" | "movement";

/** Where one product code stands. */
export type CodePosition = {
  codeId: string;
  codeName?: string;
  currentStock?: number;
  valueExcl?: number;
  valueIncl?: number;
  pendingArrival?: number;
  pendingDispatch?: number;
};

export type StockFigures = { headName?: string; focusedCode?: CodePosition; siblingCodes?: CodePosition[] };

export type TradeMonth = { label: string; qty: number; value: number };

/** A document line of the code, with what its hover card shows. */
type TradeLine = {
  qty?: number;
  pricePerUnit?: number;
  totalAmount?: number;
  poDate?: number | string | null;
  /** HTML as stored. */
  description?: string | null;
  hsnCode?: number | string | null;
  makeNames?: string[] | null;
};

/** A sold line: from a sales order ("order") or from an enquiry whose PO arrived. */
export type SaleRow = TradeLine & { _source: string; _sourceId: string; customerName?: string; unit?: string };

/** An ordered line of a purchase order. */
export type PurchaseRow = TradeLine & { _sourceId: string; supplierName?: string };

export type SalesFigures = { trend?: TradeMonth[]; highestAmount?: SaleRow[]; highestPrice?: SaleRow[]; recent?: SaleRow[] };

export type PurchaseFigures = { trend?: TradeMonth[]; highestPrice?: PurchaseRow[]; recent?: PurchaseRow[] };

export type MovementMonth = {
  label: string;
  arrivedQty: number;
  arrivedValue: number;
  dispatchedQty: number;
  dispatchedValue: number;
  monthEndStock: number;
  monthEndStockValue: number;
};

export type MovementFigures = { initialStock?: number; initialStockValue?: number; trend?: MovementMonth[] };

/** Rows of the analytics replies, as the tables read them. */
export type PurchaseRow = {
  _id: string;
  supplierName?: string;
  pricePerUnit: number;
  quantity?: number;
  unit?: string;
  invoiceNo?: string;
  invoiceDate?: number | string | null;
  codeId?: string;
  codeName?: string;
};
export type CheapestSupplier = { supplierId: string; supplierName?: string; minRate: number; lastInvoiceDate?: number | string | null };
export type CostFigures = { topRates?: PurchaseRow[]; latest?: PurchaseRow[]; cheapestSupplier?: CheapestSupplier[] };
export type CostReply = CostFigures & { currentStock?: number; hasAssemblyCost?: boolean };

export type QuoteRow = {
  _id: string;
  supplierName?: string;
  description?: string;
  rate: number;
  quantity?: number;
  unit?: string;
  make?: string;
  submittedAt?: number | string | null;
  uploadedBy?: string;
  eventId?: string | null;
  invitationId?: string | null;
  codeName?: string;
};
export type QuoteFigures = { latest?: QuoteRow[]; topRates?: QuoteRow[]; perSupplier?: QuoteRow[] };

/** An order or enquiry line of the won and lost tabs; `_id` is the order's or the enquiry's. */
export type SoldRow = {
  _id: string;
  lineId?: string;
  source?: string;
  currentStatus?: string;
  customerName?: string;
  codeName?: string;
  enquiryNo?: string;
  description?: string;
  dateOfEnquiry?: number | string | null;
  pricePerUnit: number;
  quantity?: number;
  poNumber?: string;
  poDate?: number | string | null;
  poDocumentIds?: string[];
};

export type HeadCodesReply<Figures> =
  | { mode: "overview"; latestByCode?: Array<{ codeId?: string }>; topByCode?: Array<{ codeId?: string }> }
  | { mode: "details"; details?: Array<Figures & { codeId: string; codeName?: string }> };

export const soldRowKey = (row: SoldRow) => `${row._id}:${row.lineId ?? ""}`;

/** An order line as the pending deliveries read it. */
export type PendingLine = {
  _id: string;
  idOfProductCode?: string;
  productCodeName?: string;
  description?: string;
  make?: Array<{ name?: string | null }> | string | null;
  quantity?: number;
  unit?: string;
};

/** An order with goods still to deliver. */
export type PendingOrderRow = {
  _id: string;
  idOfCustomer?: string;
  customerName?: string;
  idOfContactPerson?: string;
  cpName?: string;
  products?: PendingLine[];
  deliveryData?: { _id: string; deliveredQty?: number }[];
  po?: { poNumber?: string; poDate?: number | string | null };
};

export type EntryLine = {
  productId?: string;
  productCodeName?: string;
  description?: string;
  make?: { name?: string | null } | null;
  quantity?: number;
  pricePerUnit?: number;
  lineTotal?: number;
};

/** A delivery or return entry as the approvals and the history list it. */
export type DeliveryEntryRow = {
  _id: string;
  status?: string;
  isReturn?: boolean;
  idOfCustomer?: string;
  customerName?: string;
  cpName?: string;
  products?: EntryLine[];
  deliveredBy?: { name?: string } | null;
  poDate?: number | string | null;
  poNumber?: string;
  deliveryDate?: number | string | null;
  createdAt?: number | string | null;
};

/** The listed entries of one page and how many pages there are. */
export type EntryPage = { docs?: DeliveryEntryRow[]; pages?: number; total?: number };

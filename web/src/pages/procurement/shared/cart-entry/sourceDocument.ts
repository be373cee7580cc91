/** A line of the enquiry or order being walked, as the form enters it. */
export type SourceLine = {
  _id: string;
  /** Known for enquiry lines; an order line's head is looked up from its code. */
  productHeadId?: string;
  idOfProductCode: string;
  quantity?: number;
  description: string;
  hsnCode: number | null;
  make: string[];
  /** An order line's enquiry line. */
  sourceEnquiryProductOid?: string | null;
};

/** The enquiry or order being walked. */
export type SourceDocument = {
  kind: "enquiry" | "order";
  _id: string;
  customerName: string;
  /** The enquiry the lines go back to: the enquiry itself, or the order's original one. */
  enquiryId: string;
  lines: SourceLine[];
};

type Fields = Record<string, unknown>;

const fieldsOf = (value: unknown): Fields => (value !== null && typeof value === "object" ? (value as Fields) : {});
const text = (value: unknown) => (typeof value === "string" ? value : "");
/** An id, or a populated record's `_id`. */
const idOf = (value: unknown) => (typeof value === "string" ? value : text(fieldsOf(value)._id));
const numberOrNull = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);

export const productsOf = (record: Fields): unknown[] => (Array.isArray(record.products) ? record.products : []);

export function enquiryLine(value: unknown): SourceLine {
  const line = fieldsOf(value);
  return {
    _id: text(line._id),
    productHeadId: idOf(line.idOfProductHead),
    idOfProductCode: idOf(line.idOfProductCode),
    ...(typeof line.quantity === "number" ? { quantity: line.quantity } : {}),
    description: text(line.description),
    hsnCode: numberOrNull(line.hsnCode),
    make: Array.isArray(line.make) ? line.make.map(idOf).filter(Boolean) : [],
  };
}

/** An order line as the walk takes it: quantity 0 and empty description when missing, empty makes dropped. */
export function orderLine(value: unknown): SourceLine {
  const line = fieldsOf(value);
  return {
    _id: text(line._id),
    idOfProductCode: idOf(line.idOfProductCode),
    quantity: typeof line.quantity === "number" ? line.quantity : 0,
    description: text(line.description),
    hsnCode: numberOrNull(line.hsnCode),
    make: Array.isArray(line.make) ? line.make.map(idOf).filter(Boolean) : [],
    sourceEnquiryProductOid: typeof line.sourceEnquiryProductOid === "string" ? line.sourceEnquiryProductOid : null,
  };
}

/** The customer's name of an order: the populated customer's, else the stored name. */
export const orderCustomerName = (order: Fields): string => text(fieldsOf(order.idOfCustomer).customerName) || text(order.nameOfCustomer);

import type {
  DeletedDeliveryLogRow,
  DeletedOrder,
  DeliveryEntryRow,
  DeliveryNoteRow,
  OrderListRow,
  SalesOrderLine,
  SalesOrderView,
} from "@vornhal/model/requests";

/**
 * Replies of the orders and dispatch requests as the service sends them: every field the
 * contract holds the service to, blank unless a test gives it.
 */
type LineOverrides<Row extends { products: unknown[] }> = Partial<Omit<Row, "products">> & { products?: Partial<Row["products"][number]>[] };

export const salesOrderLineReply = (line: Partial<SalesOrderLine> = {}): SalesOrderLine => ({
  idOfProductCode: null,
  unit: null,
  make: [],
  deliveredQty: 0,
  ...line,
});

export const salesOrderReply = ({ products = [], ...order }: LineOverrides<SalesOrderView> = {}): SalesOrderView => ({
  _id: "o1",
  enquiryNo: "",
  createdAt: null,
  isDelivered: false,
  universalNote: "",
  idOfCustomer: null,
  idOfContactPerson: null,
  po: { nameOfPoUploadedBy: "", poDocumentIds: [], poDocumentsCount: 0 },
  enquiryId: null,
  originalEnquiryId: null,
  additionalCharges: [],
  commisionList: [],
  acknowledgmentSent: null,
  hasUniversalNote: false,
  attachmentsCount: 0,
  ...order,
  products: products.map(salesOrderLineReply),
});

export const orderListRowReply = ({ products = [], ...row }: LineOverrides<OrderListRow> = {}): OrderListRow => ({
  _id: "o1",
  idOfCustomer: "",
  customerName: "",
  idOfContactPerson: "",
  cpName: "",
  deliveryData: [],
  po: { poNumber: "", poDate: null },
  isDelivered: false,
  enquiryNo: "",
  dateOfEnquiry: null,
  ...row,
  products: products.map((line) => ({ idOfProductCode: "", make: [], productCodeName: "", description: "", unit: "", ...line })),
});

export const deliveryEntryReply = ({ products = [], ...entry }: LineOverrides<DeliveryEntryRow> = {}): DeliveryEntryRow => ({
  _id: "e1",
  orderId: "o1",
  status: "pending",
  isReturn: false,
  idOfCustomer: "",
  customerName: "",
  cpName: "",
  deliveredBy: null,
  poDate: null,
  poNumber: "",
  deliveryDate: null,
  createdAt: null,
  ...entry,
  products: products.map((line) => ({
    productId: "",
    idOfProductCode: "",
    productCodeName: "",
    productHeadName: "",
    description: "",
    make: null,
    quantity: 0,
    pricePerUnit: 0,
    lineTotal: 0,
    fromGodown: null,
    fromRoom: null,
    fromRack: null,
    note: "",
    ...line,
  })),
});

export const deletedOrderReply = (order: Partial<DeletedOrder> = {}): DeletedOrder => ({
  _id: "d1",
  idOfCustomer: null,
  idOfContactPerson: null,
  po: null,
  isDelivered: false,
  enquiryNo: "",
  createdAt: null,
  deletedAt: null,
  deletedBy: null,
  ...order,
});

export const deliveryNoteReply = (note: Partial<DeliveryNoteRow> = {}): DeliveryNoteRow => ({
  _id: "n1",
  challanNumber: "",
  customerName: "",
  contactPersonName: "",
  productNames: [],
  totalQuantity: 0,
  challanDate: null,
  createdByName: "",
  status: "approved",
  ...note,
});

export const deletedDeliveryLogReply = (log: Partial<DeletedDeliveryLogRow> = {}): DeletedDeliveryLogRow => ({
  _id: "l1",
  deletedAt: null,
  deletedByName: "",
  statusAtDeletion: "",
  isReturn: false,
  customerName: "",
  cpName: "",
  productCodeNames: [],
  productHeadNames: [],
  deletionSource: "",
  enriched: null,
  ...log,
});

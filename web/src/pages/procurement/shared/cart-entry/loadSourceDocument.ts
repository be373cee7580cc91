import { globalLoader } from "@/core/loader";
import { readEnquiry } from "@/features/sales/readEnquiry";
import { readOrder } from "./cartEntryRequests";
import { enquiryLine, orderCustomerName, orderLine, productsOf, type SourceDocument } from "./sourceDocument";

/** A loaded document, or what to tell the user and where to send them. */
export type SourceOutcome = { loaded: SourceDocument } | { message: string; redirect?: string };

async function underLoader<T>(title: string, work: () => Promise<T>): Promise<T> {
  const token = globalLoader.show(title);
  try {
    return await work();
  } finally {
    globalLoader.hide(token);
  }
}

export const loadEnquirySource = (enquiryId: string): Promise<SourceOutcome> =>
  underLoader("Loading enquiry...", async () => {
    const read = await readEnquiry(enquiryId, "Failed to load enquiry");
    if (!read.ok) return { message: read.message };
    const products = productsOf(read.data);
    if (products.length === 0) return { message: "Enquiry has no products to source", redirect: "/procurement/add" };
    const customerName = typeof read.data.nameOfCustomer === "string" ? read.data.nameOfCustomer : "";
    return { loaded: { kind: "enquiry", _id: enquiryId, customerName, enquiryId, lines: products.map(enquiryLine) } };
  });

export const loadOrderSource = (orderId: string): Promise<SourceOutcome> =>
  underLoader("Loading order...", async () => {
    const read = await readOrder(orderId);
    if (!read.ok) return { message: "Failed to load order" };
    const products = productsOf(read.data);
    if (products.length === 0) return { message: "Order has no products to source", redirect: "/procurement/cart" };
    const enquiryId = typeof read.data.originalEnquiryId === "string" ? read.data.originalEnquiryId : "";
    if (!enquiryId) {
      return { message: "This order has no source enquiry — RFQ Cart from this order isn't supported.", redirect: `/enquiry/orders/${orderId}` };
    }
    return { loaded: { kind: "order", _id: orderId, customerName: orderCustomerName(read.data), enquiryId, lines: products.map(orderLine) } };
  });

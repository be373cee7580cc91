import type { StoredRecord } from "../../store/record-store.ts";
import type { deliveryStateOf } from "../dispatch/order-line-delivered.ts";
import { idsOf, listOf, objectOf, textOf, type Names } from "../sales/analytics-sources.ts";

const personName = (contact: StoredRecord | undefined) =>
  contact ? [contact.salutation, contact.firstName, contact.lastName].filter((part) => typeof part === "string" && part !== "").join(" ") : "";

type DeliveryState = ReturnType<typeof deliveryStateOf>;

/** An order's customer as its reads name it. */
export const orderCustomerRef = (customer: StoredRecord | undefined) =>
  customer ? { _id: customer._id, customerName: customer.customerName, gstNumber: customer.gstNumber ?? "" } : null;

/** An order's contact person as its reads name them. */
export const orderContactRef = (contact: StoredRecord | undefined) =>
  contact
    ? {
        _id: contact._id,
        salutation: contact.salutation,
        firstName: contact.firstName,
        lastName: contact.lastName,
        email: contact.email,
        phoneNumber: contact.phoneNumber,
      }
    : null;

/** One row of the orders list. */
export function orderListRow(order: StoredRecord, names: Names, { delivered, isDelivered }: DeliveryState) {
  const contact = names.record("ContactPerson", order.idOfContactPerson);
  const po = objectOf(order.po);
  const lines = listOf(order.products);
  return {
    _id: order._id,
    idOfCustomer: textOf(order.idOfCustomer),
    customerName: names.customer(order.idOfCustomer),
    idOfContactPerson: textOf(order.idOfContactPerson),
    cpName: personName(contact),
    products: lines.map((line) => ({
      _id: line._id,
      idOfProductCode: textOf(line.idOfProductCode),
      make: idsOf(line.make).map((makeId) => ({ _id: makeId, name: names.make(makeId) })),
      productCodeName: names.code(line.idOfProductCode),
      description: textOf(line.description),
      quantity: line.quantity,
      pricePerUnit: line.pricePerUnit,
      unit: names.unit(line.unit),
    })),
    deliveryData: lines.map((line) => ({ _id: line._id, deliveredQty: delivered.get(textOf(line._id)) ?? 0 })),
    po: { poNumber: textOf(po.poNumber), poDate: po.poDate ?? null },
    isDelivered,
    enquiryNo: textOf(order.enquiryNo),
    dateOfEnquiry: order.dateOfEnquiry ?? null,
  };
}

function userNameParts(user: StoredRecord | undefined) {
  if (!user) return null;
  const [firstName = "", ...rest] = textOf(user.name).trim().split(/\s+/);
  return { firstName, lastName: rest.join(" "), username: textOf(user.username) };
}

/** A deleted order with its parties and who deleted it. */
export function deletedOrderShape(order: StoredRecord, names: Names, { isDelivered }: DeliveryState) {
  const customer = names.record("Customer", order.idOfCustomer);
  const contact = names.record("ContactPerson", order.idOfContactPerson);
  const po = objectOf(order.po);
  return {
    _id: order._id,
    idOfCustomer: orderCustomerRef(customer),
    idOfContactPerson: orderContactRef(contact),
    po: po.hasPoArrived === true || textOf(po.poNumber) !== "" ? { poNumber: textOf(po.poNumber), poDate: po.poDate ?? null } : null,
    isDelivered,
    enquiryNo: textOf(order.enquiryNo),
    createdAt: order.createdAt ?? null,
    deletedAt: order.deletedAt ?? null,
    deletedBy: userNameParts(names.record("User", order.deletedBy)),
  };
}

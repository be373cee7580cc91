import { orderIdBody, orderFileBody, orderPoDocsInfoRequest, orderPoDocsStreamRequest, orderViewOneRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { documentDownload, listedDocuments } from "../master-records/attachments-routes.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { deliveryStateOf } from "../dispatch/order-line-delivered.ts";
import { orderContactRef, orderCustomerRef } from "../orders/order-shapes.ts";
import { idsOf, listOf, nameReader, poOf, textOf } from "./analytics-sources.ts";
import { requireListedFile } from "./enquiry-documents.ts";
import { orderKind, orderNoteKind } from "../../sales/enquiry-store.ts";
import { populatedCommissions } from "./enquiry-view-shape.ts";

/** Sales orders are read by those who see them and by those who price enquiries from them. */
export const orderReaders = { kind: "session", permissions: ["sales.viewSalesOrders", "enquiry.add", "enquiry.edit"] } as const;

function requireOrder(ctx: ServiceContext, firmId: string, body: unknown): StoredRecord {
  return requireOwnRecord(ctx, orderKind, firmId, parseBody(orderIdBody, body).orderId, "Order");
}

const poDocumentIds = (order: StoredRecord) => idsOf(poOf(order).poDocuments);

/** A sales order with its parties, products and units filled in, for the read-only quick view. */
function populatedOrder(ctx: ServiceContext, firmId: string, order: StoredRecord) {
  const names = nameReader(ctx, firmId);
  const customer = names.record("Customer", order.idOfCustomer);
  const contact = names.record("ContactPerson", order.idOfContactPerson);
  const po = poOf(order);
  const { delivered, isDelivered } = deliveryStateOf(ctx, firmId, order);
  return {
    _id: order._id,
    enquiryNo: textOf(order.enquiryNo),
    createdAt: order.createdAt ?? order.dateOfEnquiry ?? null,
    isDelivered,
    universalNote: textOf(order.universalNote),
    idOfCustomer: orderCustomerRef(customer),
    idOfContactPerson: contact ? { ...orderContactRef(contact), post: contact.post } : null,
    po: {
      ...po,
      nameOfPoUploadedBy: names.user(po.poUploadedBy),
      poDocumentIds: poDocumentIds(order),
      poDocumentsCount: poDocumentIds(order).length,
    },
    enquiryId: textOf(order.enquiryId) || null,
    originalEnquiryId: textOf(order.originalEnquiryId) || null,
    additionalCharges: listOf(order.additionalCharges),
    commisionList: populatedCommissions(ctx.store, firmId, listOf(order.commisionList)),
    acknowledgmentSent: order.acknowledgmentSent ?? null,
    hasUniversalNote: textOf(order.universalNote) !== "" || ctx.store.list(orderNoteKind, firmId, (note) => note.orderId === order._id).length > 0,
    attachmentsCount: listOf(order.attachments).length,
    products: listOf(order.products).map((line) => {
      const code = names.record("ProductCode", line.idOfProductCode);
      const unit = names.record("ProductUnit", line.unit);
      return {
        ...line,
        idOfProductCode: code ? { _id: code._id, name: code.name, hsnCode: code.hsnCode } : null,
        unit: unit ? { _id: unit._id, name: unit.name, shortform: unit.shortform } : null,
        make: idsOf(line.make).map((id) => ({ _id: id, name: names.make(id) })),
        deliveredQty: delivered.get(textOf(line._id)) ?? 0,
      };
    }),
  };
}

/** The quick view of a sales order and its customer purchase-order documents. */
export function orderViewRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: orderViewOneRequest,
      access: orderReaders,
      handle: ({ body, session }) => ok(populatedOrder(ctx, session.firmId, requireOrder(ctx, session.firmId, body))),
    }),
    signedInRoute({
      request: orderPoDocsInfoRequest,
      access: orderReaders,
      handle: ({ body, session }) => ok({ docs: listedDocuments(ctx, poDocumentIds(requireOrder(ctx, session.firmId, body))) }),
    }),
    signedInRoute({
      request: orderPoDocsStreamRequest,
      access: orderReaders,
      handle: ({ body, session }) => {
        const order = requireOrder(ctx, session.firmId, body);
        const request = parseBody(orderFileBody, body);
        return documentDownload(ctx, requireListedFile(poDocumentIds(order), request.fileId, "PO document"));
      },
    }),
  ];
}

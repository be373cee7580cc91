import { orderConvertFromEnquiryRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { queueAutomatedAcknowledgment } from "../dispatch/acknowledgment-mail.ts";
import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import { enquiryOperationRights } from "@vornhal/model/records/enquiryLifecycle";
import { requireStateAllows } from "./enquiry-lifecycle-routes.ts";
import { enquiryNoteKind, orderKind, orderNoteKind, requireEnquiryOf, requireNoOtherLiveOrder } from "./enquiry-store.ts";

const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

/** The sales order an enquiry becomes: its lines with their descriptions, charges, parties and documents. */
function orderFrom(enquiry: StoredRecord, userId: string): Omit<StoredRecord, "_id"> {
  return {
    firmId: enquiry.firmId,
    enquiryId: enquiry._id,
    originalEnquiryId: enquiry._id,
    enquiryNo: enquiry.enquiryNo ?? "",
    dateOfEnquiry: enquiry.dateOfEnquiry,
    idOfCustomer: enquiry.idOfCustomer,
    idOfContactPerson: enquiry.idOfContactPerson,
    // Each line keeps the enquiry line it came from, which sourcing and supplier comparison key on.
    // The quoted discount is settled into the rate, so every later figure of the order reads the price agreed.
    products: listOf(enquiry.products).map((line) => {
      const enquiryLine = line as StoredRecord;
      return {
        ...enquiryLine,
        _id: newObjectId(),
        pricePerUnit: netUnitPrice({ pricePerUnit: enquiryLine.pricePerUnit, discountInPercentage: enquiryLine.discountInPercentage }),
        discountInPercentage: 0,
        sourceEnquiryProductOid: typeof enquiryLine._id === "string" ? enquiryLine._id : null,
      };
    }),
    additionalCharges: listOf(enquiry.additionalCharges),
    commisionList: listOf(enquiry.commisionList),
    po: enquiry.po,
    attachments: listOf(enquiry.attachments),
    quotationNo: enquiry.quotationNo,
    universalNote: enquiry.universalNote ?? "",
    isDelivered: false,
    createdBy: userId,
  };
}

/** An enquiry whose customer purchase order arrived becomes a sales order, once. */
export function orderConversionRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: orderConvertFromEnquiryRequest,
      access: { kind: "session", permissions: [enquiryOperationRights.convertToOrder] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        requireStateAllows("convertToOrder", enquiry);
        requireNoOtherLiveOrder(ctx, session.firmId, enquiry._id, "This enquiry has already been converted to a sales order.");
        const order = ctx.store.insert(orderKind, orderFrom(enquiry, user._id));
        const note = ctx.store.list(enquiryNoteKind, session.firmId, (record) => record.enquiryId === enquiry._id)[0];
        if (note) {
          // The enquiry's universal note travels with the order, read-only beside the order's own.
          ctx.store.insert(orderNoteKind, {
            firmId: session.firmId,
            orderId: order._id,
            carriedHtml: note.html ?? "",
            carriedFileIds: listOf(note.fileIds),
            html: "",
            fileIds: [],
          });
        }
        // With the firm's automation on, the customer's acknowledgment is queued now; otherwise it waits on the send list.
        queueAutomatedAcknowledgment(ctx, session.firmId, order, user._id);
        return ok({ orderId: order._id }, "Enquiry converted to a sales order.");
      },
    }),
  ];
}

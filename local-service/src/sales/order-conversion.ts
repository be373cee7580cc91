import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import type { ServiceContext } from "../service-context.ts";
import { newObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { queueAutomatedAcknowledgment } from "../routes/dispatch/acknowledgment-mail.ts";
import { requireStateAllows } from "./enquiry-lifecycle.ts";
import { enquiryNoteOf, orderKind, orderNoteKind, requireNoOtherLiveOrder } from "./enquiry-store.ts";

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

/** Converts an enquiry whose customer purchase order arrived into its one live sales order. */
export function convertEnquiryToOrder(ctx: ServiceContext, enquiry: StoredRecord, userId: string): StoredRecord {
  requireStateAllows("convertToOrder", enquiry);
  requireNoOtherLiveOrder(ctx, enquiry.firmId, enquiry._id, "This enquiry has already been converted to a sales order.");
  const order = ctx.store.insert(orderKind, orderFrom(enquiry, userId));
  const note = enquiryNoteOf(ctx, enquiry);
  if (note) {
    // The enquiry's universal note travels with the order, read-only beside the order's own.
    ctx.store.insert(orderNoteKind, {
      firmId: enquiry.firmId,
      orderId: order._id,
      carriedHtml: note.html ?? "",
      carriedFileIds: listOf(note.fileIds),
      html: "",
      fileIds: [],
    });
  }
  // With the firm's automation on, the customer's acknowledgment is queued now; otherwise it waits on the send list.
  queueAutomatedAcknowledgment(ctx, enquiry.firmId, order, userId);
  return order;
}

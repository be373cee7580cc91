import { arrivalReturnRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { keepUploads } from "../../files/file-store.ts";
import { severalFilesBodyLimitBytes } from "../../http/multipart-form.ts";
import { formFiles, uploaderOf } from "../sales/enquiry-documents.ts";
import { stockArrivalKind, textOf } from "../sales/analytics-sources.ts";
import { checkReturn } from "./arrival-return-checks.ts";
import { firmDayOf } from "../../util/firm-day.ts";
import { readReturnRequest } from "./arrival-return-request.ts";

/** Goods received against a purchase order sent back to its supplier: a reverse arrival, pending approval. */
export function arrivalReturnRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: arrivalReturnRequest,
      access: { kind: "session", permissions: ["inventory.generateReturnArrivalRequest"] },
      body: "json-or-multipart",
      // Several files of up to 50 MB each, together no more than one record's documents.
      multipartLimitBytes: severalFilesBodyLimitBytes,
      // No await from here on: what may still be returned is checked as it is when the entry is written.
      handle: ({ body, form, session, user }) => {
        const request = readReturnRequest(body, form);
        const files = formFiles(form);
        const { order, invoiceDate, lines } = checkReturn(ctx, session.firmId, user, request, { fileCount: files.length });
        const attachments = files.length > 0 ? keepUploads(ctx, uploaderOf(session.firmId, user), files) : [];
        const invoiceNo = request.invoiceNo?.trim();
        const notes = request.notes?.trim();
        const arrival = ctx.store.insert(stockArrivalKind, {
          firmId: session.firmId,
          isReverseEntry: true,
          status: "pending",
          linkedPurchaseOrderId: order._id,
          supplierRef: textOf(order.idOfSupplier) || null,
          supplierContactPersonId: textOf(order.idOfSupplierContactPerson) || null,
          invoiceDate,
          invoiceDay: firmDayOf(invoiceDate),
          ...(invoiceNo ? { invoiceNo } : {}),
          ...(notes ? { notes } : {}),
          products: lines,
          attachments,
          generatedBy: user._id,
        });
        return ok({ _id: arrival._id }, "Reverse entry created — pending approval.");
      },
    }),
  ];
}

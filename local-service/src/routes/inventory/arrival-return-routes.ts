import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { storeDocuments } from "../master-records/attachments-routes.ts";
import { formFiles, uploaderOf } from "../sales/enquiry-documents.ts";
import { stockArrivalKind, textOf } from "../sales/analytics-sources.ts";
import { checkReturn } from "./arrival-return-checks.ts";
import { firmDayOf } from "../../util/firm-day.ts";
import { readReturnRequest } from "./arrival-return-request.ts";

/** Several files of up to 50 MB each, and the form around them. */
const returnFormLimitBytes = 10 * 50 * 1024 * 1024 + 1024 * 1024;

/** Goods received against a purchase order sent back to its supplier: a reverse arrival, pending approval. */
export function arrivalReturnRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/inventory/arrival/generate-return",
      access: { kind: "session", permissions: ["inventory.generateReturnArrivalRequest"] },
      body: "json-or-multipart",
      multipartLimitBytes: returnFormLimitBytes,
      handle: async ({ body, form, session, user }) => {
        const request = readReturnRequest(body, form);
        const files = formFiles(form);
        const { order, invoiceDate, lines } = checkReturn(ctx, session.firmId, user, request, { fileCount: files.length });
        const attachments = files.length > 0 ? await storeDocuments(ctx, uploaderOf(session.firmId, user), files) : [];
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

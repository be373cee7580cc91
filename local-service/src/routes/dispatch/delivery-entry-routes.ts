import {
  deliveryGenerateRequest,
  deliveryGenerateReturnRequest,
  deliveryMakeOptionsRequest,
  deliveryStockByLocationRequest,
  orderLineBody,
  orderProductDetailsRequest,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { severalFilesBodyLimitBytes } from "../../http/multipart-form.ts";
import { formFiles } from "../sales/enquiry-documents.ts";
import { idsOf, textOf } from "../sales/analytics-sources.ts";
import { insertDeliveryEntry } from "../../inventory/delivery-entries.ts";
import { readEntryRequest } from "./delivery-entry-request.ts";
import { deliveryRights } from "./delivery-rights.ts";
import { makeOptionsOf, requireOrderLine } from "./order-line-lookup.ts";
import { stockTreeOf } from "../../inventory/stock-ledger.ts";

/** The lookups of the entry form and the posting of delivery and return entries, stored pending. */
export function deliveryEntryRoutes(ctx: ServiceContext): Route[] {
  const post = (isReturn: boolean): Route =>
    signedInRoute({
      request: isReturn ? deliveryGenerateReturnRequest : deliveryGenerateRequest,
      access: isReturn ? deliveryRights.return : deliveryRights.deliver,
      body: "json-or-multipart",
      // Several files of up to 50 MB each, together no more than one record's documents.
      multipartLimitBytes: severalFilesBodyLimitBytes,
      // No await from here on: the order is checked as it is when the entry is written.
      handle: ({ body, form, session, user }) => {
        const request = readEntryRequest(body, form);
        const entry = insertDeliveryEntry(ctx, session.firmId, user, request, formFiles(form), isReturn);
        return ok({ _id: entry._id }, isReturn ? "Return submitted successfully" : "Delivery submitted successfully");
      },
    });

  return [
    signedInRoute({
      request: deliveryStockByLocationRequest,
      access: deliveryRights.read,
      handle: ({ body, session }) => {
        const request = parseBody(orderLineBody, body);
        const { line } = requireOrderLine(ctx, session.firmId, request.orderProductId);
        return ok(stockTreeOf(ctx, session.firmId, { productCodeId: textOf(line.idOfProductCode), makeId: request.makeId ?? null }));
      },
    }),
    signedInRoute({
      request: deliveryMakeOptionsRequest,
      access: deliveryRights.read,
      handle: ({ body, session }) => {
        const { line } = requireOrderLine(ctx, session.firmId, parseBody(orderLineBody, body).orderProductId);
        return ok(makeOptionsOf(ctx, session.firmId, line));
      },
    }),
    signedInRoute({
      request: orderProductDetailsRequest,
      access: deliveryRights.read,
      handle: ({ body, session }) => {
        const { line } = requireOrderLine(ctx, session.firmId, parseBody(orderLineBody, body).orderProductId);
        const code = ctx.store.get("ProductCode", textOf(line.idOfProductCode));
        const head = code ? ctx.store.get("ProductHead", textOf(code.head)) : undefined;
        const hsn = line.hsnCode ?? code?.hsnCode ?? null;
        return ok({
          productHead: textOf(head?.name),
          productDescription: textOf(line.description).trim() !== "" ? textOf(line.description) : textOf(code?.defaultDescription),
          HSNCode: hsn === "" ? null : hsn,
          make: idsOf(line.make)
            .map((id) => textOf(ctx.store.get("Make", id)?.name))
            .filter((name) => name !== ""),
        });
      },
    }),
    post(false),
    post(true),
  ];
}

import { arrivalReturnRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { severalFilesBodyLimitBytes } from "../../http/multipart-form.ts";
import { formFiles } from "../sales/enquiry-documents.ts";
import { insertReturnArrival } from "../../inventory/arrival-returns.ts";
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
        const arrival = insertReturnArrival(ctx, session.firmId, user, request, formFiles(form));
        return ok({ _id: arrival._id }, "Reverse entry created — pending approval.");
      },
    }),
  ];
}

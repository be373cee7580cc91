import { enquiryAddRequest, enquiryCopyRequest, enquiryEditRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { enquiryCopySource } from "../../sales/enquiry-copy.ts";
import { parseEnquiryBody } from "../../sales/enquiry-form-checks.ts";
import { enquiryKind } from "../../sales/enquiry-store.ts";
import { editEnquiry, insertEnquiry } from "../../sales/enquiry-writes.ts";

/** Adding, editing (revising) and copying an enquiry through its form. */
export function enquiryFormRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryAddRequest,
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session, user }) => {
        const enquiry = insertEnquiry(ctx, session.firmId, parseEnquiryBody(enquiryAddRequest.body, body), user);
        return ok({ _id: enquiry._id }, "Enquiry saved successfully");
      },
    }),
    signedInRoute({
      request: enquiryEditRequest,
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const { _id, newEnquiryData } = parseEnquiryBody(enquiryEditRequest.body, body);
        const enquiry = requireOwnRecord(ctx, enquiryKind, session.firmId, _id, "Enquiry");
        const revised = editEnquiry(ctx, enquiry, newEnquiryData, user);
        return ok({ _id: revised._id, currentVersion: revised.currentVersion }, "Enquiry updated successfully");
      },
    }),
    signedInRoute({
      request: enquiryCopyRequest,
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session }) => {
        const { _id, ref } = parseEnquiryBody(enquiryCopyRequest.body, body);
        return ok(enquiryCopySource(ctx, session.firmId, ref, _id));
      },
    }),
  ];
}

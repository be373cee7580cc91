import { enquiryCopyRequest, enquiryEditRequest, enquiryFormSchema } from "@vornhal/model/records/enquiryRecords";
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
      path: "/api/v1/records/enquiry/add",
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session, user }) => {
        const enquiry = insertEnquiry(ctx, session.firmId, parseEnquiryBody(enquiryFormSchema, body), user);
        return ok({ _id: enquiry._id }, "Enquiry saved successfully");
      },
    }),
    signedInRoute({
      path: "/api/v1/records/enquiry/edit",
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const { _id, newEnquiryData } = parseEnquiryBody(enquiryEditRequest, body);
        const enquiry = requireOwnRecord(ctx, enquiryKind, session.firmId, _id, "Enquiry");
        const revised = editEnquiry(ctx, enquiry, newEnquiryData, user);
        return ok({ _id: revised._id, currentVersion: revised.currentVersion }, "Enquiry updated successfully");
      },
    }),
    signedInRoute({
      path: "/api/v1/records/enquiry/copy",
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session }) => {
        const { _id, ref } = parseEnquiryBody(enquiryCopyRequest, body);
        return ok(enquiryCopySource(ctx, session.firmId, ref, _id));
      },
    }),
  ];
}

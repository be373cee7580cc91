import { enquiryDraftConvertRequest, enquiryDraftUpdateRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { convertDraft, draftEditors, draftKind, updateDraft } from "../../sales/enquiry-drafts.ts";
import { parseEnquiryBody } from "../../sales/enquiry-form-checks.ts";

/** Saving a draft from the continue page, and turning the stored draft into an enquiry. */
export function enquiryDraftFormRoutes(ctx: ServiceContext): Route[] {
  const access = { kind: "session", permissions: draftEditors } as const;
  return [
    signedInRoute({
      request: enquiryDraftUpdateRequest,
      access,
      handle: ({ body, session, user }) => {
        const update = parseEnquiryBody(enquiryDraftUpdateRequest.body, body);
        const draft = requireOwnRecord(ctx, draftKind, session.firmId, update._id, "Draft");
        const saved = updateDraft(ctx, draft, update, user);
        return ok({ _id: saved._id }, "Draft updated successfully");
      },
    }),
    signedInRoute({
      request: enquiryDraftConvertRequest,
      access,
      handle: ({ body, session, user }) => {
        const { _id } = parseBody(enquiryDraftConvertRequest.body, body);
        const draft = requireOwnRecord(ctx, draftKind, session.firmId, _id, "Draft");
        const enquiry = convertDraft(ctx, draft, user);
        return ok({ _id: enquiry._id }, "Enquiry created successfully");
      },
    }),
  ];
}

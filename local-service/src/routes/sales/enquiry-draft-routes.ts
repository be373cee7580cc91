import { enquiryDraftDeleteRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { draftEditors, draftKind, removeDraft } from "../../sales/enquiry-drafts.ts";

/** Removing an enquiry draft; its reads go through the shared record view. */
export function enquiryDraftRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryDraftDeleteRequest,
      access: { kind: "session", permissions: draftEditors },
      handle: ({ body, session }) => {
        const { _id } = parseBody(enquiryDraftDeleteRequest.body, body);
        const draft = requireOwnRecord(ctx, draftKind, session.firmId, _id, "Draft");
        removeDraft(ctx, draft);
        return ok({ _id: draft._id }, "Draft deleted");
      },
    }),
  ];
}

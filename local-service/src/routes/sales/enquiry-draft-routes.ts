import { z } from "zod";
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
      path: "/api/v1/records/enquiry-draft/delete",
      access: { kind: "session", permissions: draftEditors },
      handle: ({ body, session }) => {
        const { _id } = parseBody(z.object({ _id: z.unknown() }), body);
        const draft = requireOwnRecord(ctx, draftKind, session.firmId, _id, "Draft");
        removeDraft(ctx, draft);
        return ok({ _id: draft._id }, "Draft deleted");
      },
    }),
  ];
}

import { enquiryDraftDeleteRequest } from "@vornhal/model/requests";
import { filesNamedBy, releaseFiles } from "../../files/file-references.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";

export const draftKind = "EnquiryDraft";

/** Drafts belong to whoever may record enquiries: the drafts modal and the continue page are their editors. */
export const draftEditors = ["enquiry.add"] as const;

/** Removing an enquiry draft; its reads go through the shared record view. */
export function enquiryDraftRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryDraftDeleteRequest,
      access: { kind: "session", permissions: draftEditors },
      handle: ({ body, session }) => {
        const { _id } = parseBody(enquiryDraftDeleteRequest.body, body);
        const draft = requireOwnRecord(ctx, draftKind, session.firmId, _id, "Draft");
        ctx.store.remove(draftKind, draft._id);
        releaseFiles(ctx, filesNamedBy(ctx, [draft]));
        return ok({ _id: draft._id }, "Draft deleted");
      },
    }),
  ];
}

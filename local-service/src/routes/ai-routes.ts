import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import type { ServiceContext } from "../service-context.ts";
import { aiStagedCountsRequest } from "@vornhal/model/requests";

/** Record kind of the mails the assistant has staged for review. */
export const aiStagedDocumentKind = "AiStagedDocument";

/**
 * The assistant's inbox, as far as the signed-in shell needs it: the number of staged
 * documents waiting for review.
 */
export function aiRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: aiStagedCountsRequest,
      access: { kind: "session", permissions: ["ai.review"] },
      handle: ({ session }) => {
        const pending = ctx.store.list(aiStagedDocumentKind, session.firmId, (doc) => doc.status === "pending");
        return ok({ total: pending.length });
      },
    }),
  ];
}

import { enquiryCountRequest, enquiryCreatorsRequest, enquiryQueuedCountRequest, enquiryQuotationLookupRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { isLive } from "../deleted-records.ts";
import { enquiryFilter } from "./enquiry-bank-filter.ts";
import { findByQuotationNumber } from "./quotation-number-lookup.ts";
import { enquiryKind } from "../../sales/enquiry-store.ts";
import { userKind } from "../../users/user-records.ts";

const readers = { kind: "session", permissions: ["enquiry.view"] } as const;

/** The enquiry bank's counts and its lookup by quotation number (the list itself is the enquiry view). */
export function enquiryBankRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryCountRequest,
      access: readers,
      handle: ({ body, session, user }) => {
        const { filters } = parseBody(enquiryCountRequest.body, body);
        const passes = enquiryFilter(ctx.store, session.firmId, user, filters);
        const totalCount = ctx.store.count(enquiryKind, session.firmId, (enquiry) => isLive(enquiry) && passes(enquiry));
        return ok({ totalCount });
      },
    }),
    signedInRoute({
      request: enquiryQueuedCountRequest,
      access: readers,
      handle: ({ session }) => ok({ count: ctx.store.count(enquiryKind, session.firmId, (enquiry) => isLive(enquiry) && enquiry.isQueued === true) }),
    }),
    // The "Created By" choice of the bank's filters: names only, never more of a user.
    signedInRoute({
      request: enquiryCreatorsRequest,
      access: readers,
      handle: ({ session }) =>
        ok({
          users: ctx.store
            .list(userKind, session.firmId)
            .map(({ _id, name, firstName, lastName, username }) => ({ _id, name, firstName, lastName, username })),
        }),
    }),
    signedInRoute({
      request: enquiryQuotationLookupRequest,
      access: readers,
      handle: ({ body, session }) =>
        ok(findByQuotationNumber(ctx.store, session.firmId, String(parseBody(enquiryQuotationLookupRequest.body, body).rawInput))),
    }),
  ];
}

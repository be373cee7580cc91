import { recordViewFilters } from "@vornhal/model/records/readRequest";
import { z } from "zod";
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

const countRequest = z.object({ filters: recordViewFilters.optional() });
const lookupRequest = z.object({ rawInput: z.union([z.string(), z.number()], { error: "rawInput is required" }) });

/** The enquiry bank's counts and its lookup by quotation number (the list itself is the enquiry view). */
export function enquiryBankRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/records/enquiry/get-count",
      access: readers,
      handle: ({ body, session, user }) => {
        const { filters } = parseBody(countRequest, body);
        const passes = enquiryFilter(ctx.store, session.firmId, user, filters);
        const totalCount = ctx.store.list(enquiryKind, session.firmId, (enquiry) => isLive(enquiry) && passes(enquiry)).length;
        return ok({ totalCount });
      },
    }),
    signedInRoute({
      path: "/api/v1/records/enquiry/queued-count",
      access: readers,
      handle: ({ session }) => ok({ count: ctx.store.list(enquiryKind, session.firmId, (enquiry) => isLive(enquiry) && enquiry.isQueued === true).length }),
    }),
    // The "Created By" choice of the bank's filters: names only, never more of a user.
    signedInRoute({
      path: "/api/v1/users/list",
      access: readers,
      handle: ({ session }) =>
        ok({
          users: ctx.store.list(userKind, session.firmId).map(({ _id, name, firstName, lastName, username }) => ({ _id, name, firstName, lastName, username })),
        }),
    }),
    signedInRoute({
      path: "/api/v1/records/enquiry/find-by-quotation-number",
      access: readers,
      handle: ({ body, session }) => ok(findByQuotationNumber(ctx.store, session.firmId, String(parseBody(lookupRequest, body).rawInput))),
    }),
  ];
}

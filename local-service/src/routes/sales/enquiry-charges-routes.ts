import { enquiryChargesUpdateRequest, enquiryCommissionUpdateRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { reviseEnquiry } from "../../sales/enquiry-revisions.ts";
import { requireEnquiryNotQueued } from "../../sales/enquiry-queue-lock.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";

/** The enquiry's additional charges and its associated party expense. */
export function enquiryChargesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryChargesUpdateRequest,
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        requireEnquiryNotQueued(enquiry);
        if (enquiry.currentStatus === "poArrived") {
          throw new ApiError(409, "INVALID_ENQUIRY_STATE", "The charges of an enquiry whose purchase order has arrived cannot be changed.");
        }
        const request = parseBody(enquiryChargesUpdateRequest.body, body);
        const additionalCharges = request.additionalCharges.map((row) => {
          const type = requireOwnRecord(ctx, "AdditionalCharge", session.firmId, row.charge, "Charge type");
          const allowNegative = type.allowNegative === true;
          if (row.amount < 0 && !allowNegative) {
            throw new ApiError(400, "NEGATIVE_CHARGE", `${String(type.title)} cannot have a negative amount.`);
          }
          return {
            charge: type._id,
            title: String(type.title),
            amount: row.amount,
            taxRateInPercentage: Number(type.taxRateInPercentage ?? 0),
            allowNegative,
            remark: row.remark,
          };
        });
        reviseEnquiry(ctx, enquiry, { additionalCharges }, user._id);
        return ok(null, "Additional charges updated.");
      },
    }),
    signedInRoute({
      request: enquiryCommissionUpdateRequest,
      access: { kind: "session", permissions: ["enquiry.editCommisionsList"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const request = parseBody(enquiryCommissionUpdateRequest.body, body);
        const commisionList = request.commisionList.map((entry) => ({
          ...entry,
          idOfCP: requireOwnRecord(ctx, "ContactPerson", session.firmId, entry.idOfCP, "Contact person")._id,
        }));
        reviseEnquiry(ctx, enquiry, { commisionList }, user._id);
        return ok(null, "Associated Party Expense saved.");
      },
    }),
  ];
}

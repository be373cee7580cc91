import { z } from "zod";
import { moneyAmount } from "@vornhal/model/common";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { reviseEnquiry } from "../../sales/enquiry-revisions.ts";
import { requireEnquiryNotQueued } from "../../sales/enquiry-queue-lock.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";

const amountNumber = z.number({ error: "Amount must be a number" });

/** The client sends the type and its own amount and remark; title and tax come from the type. */
const chargesRequest = z.object({
  additionalCharges: z
    .array(
      z.object({
        charge: z.string({ error: "Select a charge type for every row." }),
        amount: amountNumber.pipe(moneyAmount),
        remark: z.string().trim().max(300, "A remark can be at most 300 characters").default(""),
      }),
    )
    .max(100, "At most 100 charges"),
});

const commissionRequest = z.object({
  commisionList: z
    .array(
      z.object({
        idOfCP: z.string({ error: "Select a person for every entry." }),
        amount: amountNumber.min(0, "Amount cannot be negative").pipe(moneyAmount),
        remarks: z.string().trim().max(2000, "Remarks can be at most 2000 characters").default(""),
        // A percentage entry keeps its basis when sent back untouched.
        isPercentage: z.boolean().default(false),
        percentageAmount: amountNumber.min(0, "Percentage cannot be negative").max(100, "Percentage cannot exceed 100").default(0),
      }),
    )
    .max(100, "At most 100 entries"),
});

/** The enquiry's additional charges and its associated party expense. */
export function enquiryChargesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/records/enquiry/update-additional-charges",
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        requireEnquiryNotQueued(enquiry);
        if (enquiry.currentStatus === "poArrived") {
          throw new ApiError(409, "INVALID_ENQUIRY_STATE", "The charges of an enquiry whose purchase order has arrived cannot be changed.");
        }
        const request = parseBody(chargesRequest, body);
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
      path: "/api/v1/records/enquiry/update-commission-list",
      access: { kind: "session", permissions: ["enquiry.editCommisionsList"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const request = parseBody(commissionRequest, body);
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

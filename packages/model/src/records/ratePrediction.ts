import { z } from "zod";
import { quantityValue } from "../common";
import { objectId } from "../objectId";
import { blankableObjectId } from "./lines";

/** `product-analytics/predict-rate`: the line and party a rate is wanted for; every field but the code may be left out. */
export const ratePredictionRequest = z.object({
  productCodeId: objectId,
  customerId: blankableObjectId,
  contactPersonId: blankableObjectId,
  makeId: blankableObjectId,
  quantity: quantityValue.nonnegative().optional(),
  description: z.string().optional(),
});
export type RatePredictionRequest = z.infer<typeof ratePredictionRequest>;

/**
 * Where a predicted rate comes from: the customer's rate contract, their latest order of the
 * code, or nothing known (rate 0).
 */
export const rateBases = ["contract", "lastOrder", "none"] as const;

/** The past order a predicted rate was read from, with its customer purchase order. */
export const rateReference = z.object({
  orderId: z.string(),
  enquiryNo: z.string().optional(),
  dateOfEnquiry: z.number().optional(),
  poNumber: z.string().optional(),
  poDate: z.number().optional(),
  poDocumentIds: z.array(z.string()),
});
export type RateReference = z.infer<typeof rateReference>;

export const ratePredictionReply = z.object({
  rate: z.number(),
  basis: z.enum(rateBases),
  reference: rateReference.nullable(),
});
export type RatePrediction = z.infer<typeof ratePredictionReply>;

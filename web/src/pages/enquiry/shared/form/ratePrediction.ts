import { ratePredictionRequest, type RequestBody } from "@vornhal/model/requests";
import type { RatePrediction } from "@vornhal/model/records/ratePrediction";
import { sendRequest } from "@/core/service";

/** What the prediction reads of a line and its header. */
export type PredictionInputs = {
  productCodeId: string;
  customerId: string;
  contactPersonId: string;
  makes: readonly string[];
  quantity: number;
  /** The code's own notes. */
  description: string;
};

export type PredictedRate = RatePrediction;

/** Waiting time after the last change before a prediction is asked for. */
export const PREDICTION_DELAY_MS = 400;

/** Lines whose price is set are never predicted. */
export const wantsPrediction = (productCodeId: string, price: unknown): boolean =>
  Boolean(productCodeId) && (price === "" || price === null || price === undefined || Number(price) === 0);

/** One key per code, first make and quantity: the same key is asked for only once. */
export const predictionKey = (inputs: Pick<PredictionInputs, "productCodeId" | "makes" | "quantity">): string =>
  [inputs.productCodeId, inputs.makes[0] ?? "", String(inputs.quantity ?? "")].join("|");

/** The request body, every empty field left out. */
export function predictionBody(inputs: PredictionInputs): RequestBody<typeof ratePredictionRequest> {
  const filled = (value: string) => value || undefined;
  return {
    productCodeId: inputs.productCodeId,
    customerId: filled(inputs.customerId),
    contactPersonId: filled(inputs.contactPersonId),
    makeId: filled(inputs.makes[0] ?? ""),
    quantity: inputs.quantity || undefined,
    description: filled(inputs.description),
  };
}

/** A rate the service predicts, or nothing (a failure is no prediction). */
export async function requestPredictedRate(inputs: PredictionInputs): Promise<PredictedRate | undefined> {
  const result = await sendRequest(ratePredictionRequest, predictionBody(inputs));
  return result.ok && result.data.rate > 0 ? result.data : undefined;
}

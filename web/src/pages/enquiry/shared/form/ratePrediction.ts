import { apiClient, callService } from "@/core/service";
import type { OrderReference } from "./poReference";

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

export type PredictedRate = { rate: number; basis?: string; reference?: OrderReference | null };

/** Waiting time after the last change before a prediction is asked for. */
export const PREDICTION_DELAY_MS = 400;

/** Lines whose price is set are never predicted. */
export const wantsPrediction = (productCodeId: string, price: unknown): boolean =>
  Boolean(productCodeId) && (price === "" || price === null || price === undefined || Number(price) === 0);

/** One key per code, first make and quantity: the same key is asked for only once. */
export const predictionKey = (inputs: Pick<PredictionInputs, "productCodeId" | "makes" | "quantity">): string =>
  [inputs.productCodeId, inputs.makes[0] ?? "", String(inputs.quantity ?? "")].join("|");

/** The request body, every empty field left out. */
export function predictionBody(inputs: PredictionInputs): Record<string, unknown> {
  const body: Record<string, unknown> = {
    productCodeId: inputs.productCodeId,
    customerId: inputs.customerId,
    contactPersonId: inputs.contactPersonId,
    makeId: inputs.makes[0] ?? "",
    quantity: inputs.quantity || undefined,
    description: inputs.description,
  };
  return Object.fromEntries(Object.entries(body).filter(([, value]) => value !== "" && value !== undefined && value !== null));
}

/** A rate the service predicts, or nothing (a failure is no prediction). */
export async function requestPredictedRate(inputs: PredictionInputs): Promise<PredictedRate | undefined> {
  const result = await callService<PredictedRate>(apiClient.post("/api/v1/product-analytics/predict-rate", predictionBody(inputs)));
  if (!result.ok || !result.data || typeof result.data !== "object") return undefined;
  const rate = Number(result.data.rate);
  return Number.isFinite(rate) && rate > 0 ? { ...result.data, rate } : undefined;
}

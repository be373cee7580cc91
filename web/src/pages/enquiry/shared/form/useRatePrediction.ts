import { useEffect, useRef } from "react";
import { roundTo2 } from "./enquiryFormValues";
import {
  PREDICTION_DELAY_MS,
  predictionKey,
  requestPredictedRate,
  wantsPrediction,
  type PredictedRate,
  type PredictionInputs,
} from "./ratePrediction";

type RatePredictionOptions = {
  inputs: PredictionInputs;
  price: unknown;
  /** The price as it stands when the answer comes: a price typed meanwhile is kept. */
  currentPrice: () => unknown;
  applyRate: (rate: number) => void;
  /** Called after a contract rate is applied, to offer its purchase order. */
  onContractRate: (predicted: PredictedRate) => void;
};

const citesPo = (predicted: PredictedRate) =>
  predicted.basis === "contract" && Boolean(predicted.reference?.poNumber || predicted.reference?.poDocumentIds?.length);

/** Predicts a line's price while it has a code and no price, once per code, first make and quantity. */
export function useRatePrediction({ inputs, price, currentPrice, applyRate, onContractRate }: RatePredictionOptions) {
  const lastKey = useRef<string | undefined>(undefined);
  const latest = useRef({ inputs, currentPrice, applyRate, onContractRate });
  latest.current = { inputs, currentPrice, applyRate, onContractRate };
  const { productCodeId, customerId, contactPersonId, quantity, description } = inputs;
  const firstMake = inputs.makes[0] ?? "";

  useEffect(() => {
    if (!wantsPrediction(productCodeId, price)) return;
    const key = predictionKey({ productCodeId, makes: firstMake ? [firstMake] : [], quantity });
    if (key === lastKey.current) return;
    let active = true;
    const timer = setTimeout(() => {
      lastKey.current = key;
      void requestPredictedRate(latest.current.inputs).then((predicted) => {
        const now = latest.current;
        if (!active || !predicted || !wantsPrediction(now.inputs.productCodeId, now.currentPrice())) return;
        now.applyRate(roundTo2(predicted.rate));
        if (citesPo(predicted)) now.onContractRate(predicted);
      });
    }, PREDICTION_DELAY_MS);
    return () => {
      active = false;
      clearTimeout(timer);
    };
  }, [productCodeId, customerId, contactPersonId, firstMake, quantity, description, price]);
}

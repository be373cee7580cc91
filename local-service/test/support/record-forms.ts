import { metre } from "./seed-ids.ts";

/** A valid form of a new product head "Valves" with no codes, no makes and the unit Metre. */
export const newHeadForm = {
  name: "Valves",
  externalDisplayHead: "",
  allowedUnit: [metre],
  allowedMakes: [],
  defaultDescription: "",
  defaultHSNcode: 8481,
  isHSNcodeSameForAllCodes: false,
  defaultTaxRate: 18,
  isTaxRateSameForAllCodes: false,
};

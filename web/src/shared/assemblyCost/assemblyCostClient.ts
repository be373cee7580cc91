import { assemblyCostComputeRequest, type RequestBody } from "@vornhal/model/requests";
import { requireRequest } from "@/core/service";

/** The priced bill of materials of an assembled code in one of its makes; a refusal throws its message. */
export const computeAssemblyCost = (body: RequestBody<typeof assemblyCostComputeRequest>) =>
  requireRequest(assemblyCostComputeRequest, body, { fallback: "Failed to compute" });

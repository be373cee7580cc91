import { buildLocationQrPayload } from "@vornhal/model/records/locationQrPayload";
import { configuredServiceUrl } from "@/core/service";
import { getCurrentUser } from "@/core/session";
import type { LabelLocation } from "./labelLocation";

/** The signed-in user's firm, or the empty string before sign-in. */
function currentFirmId(): string {
  const firmId = getCurrentUser()?.firmId;
  return typeof firmId === "string" ? firmId : "";
}

/** The text inside a location's code. */
export function labelPayload(location: LabelLocation): string {
  return buildLocationQrPayload(
    { data: { firmId: currentFirmId(), locationType: location.locationType, locationId: location._id } },
    configuredServiceUrl,
  );
}

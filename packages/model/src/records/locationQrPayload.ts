export type LocationType = "godown" | "room" | "rack";
export type ShortLocationType = "gd" | "ro" | "ra";

/** The long form a location label starts from. */
export interface InventoryQrLongForm {
  url?: string;
  type?: "inventory";
  data: { firmId: string; locationType: LocationType | (string & {}); locationId: string };
}

/** Long form of a product label (defined for the label format; nothing builds it yet). */
export interface ProductQrLongForm {
  url?: string;
  type: "product";
  data: { productId: string };
}

/** The compact text encoded in a location's QR label. */
export interface LocationQrPayload {
  url: string;
  t: "inv";
  d: { f: string; t: ShortLocationType | (string & {}); i: string };
}

const shortTypes: Record<LocationType, ShortLocationType> = { godown: "gd", room: "ro", rack: "ra" };

function shortType(locationType: string): string {
  return Object.prototype.hasOwnProperty.call(shortTypes, locationType) ? shortTypes[locationType as LocationType] : locationType;
}

/**
 * Compact JSON for a location label, keys in the order url, t, d {f, t, i}.
 * `serviceMarker` is the service's web address from configuration.
 */
export function buildLocationQrPayload(longForm: InventoryQrLongForm, serviceMarker: string): string {
  const { firmId, locationType, locationId } = longForm.data;
  const payload: LocationQrPayload = {
    url: serviceMarker,
    t: "inv",
    d: { f: firmId, t: shortType(locationType), i: locationId },
  };
  return JSON.stringify(payload);
}

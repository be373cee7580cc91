import { manageScopesOf } from "@vornhal/model/permissions/manageScopes";
import type { PartialPermissionTree } from "@vornhal/model/permissions";
import type { Place } from "./stockTree";

/** The places of each level a user may move stock at, filtered from what the service lists. */
export function scopedPlaces(permissions: PartialPermissionTree | null | undefined) {
  const scopes = manageScopesOf(permissions);
  return {
    godowns: (places: readonly Place[]) => places.filter((place) => scopes.godown(place._id)),
    rooms: (places: readonly Place[]) => places.filter((place) => scopes.room(place._id)),
    racks: (places: readonly Place[]) => places.filter((place) => scopes.rack(place._id)),
  };
}

export type ScopedPlaces = ReturnType<typeof scopedPlaces>;

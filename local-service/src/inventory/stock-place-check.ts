import { manageScopesOf } from "@vornhal/model/permissions/manageScopes";
import { applyAdminExpansion, type PartialPermissionTree } from "@vornhal/model/permissions";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { permissionsOf } from "../users/user-records.ts";
import { isLive } from "../routes/deleted-records.ts";
import { godownKind, rackKind, roomKind } from "../routes/warehouse/location-kinds.ts";

/** The user's permissions as they apply (an administrator's expanded to every right). */
export const permissionTreeOf = (user: StoredRecord) =>
  applyAdminExpansion({ permissions: permissionsOf(user) }).permissions as PartialPermissionTree | undefined;

export type StockPlaceIds = { godownId: string; roomId: string; rackId: string };

/** Whether the godown, room and rack exist in the firm, each level inside the one above it. */
export function placeNests(ctx: ServiceContext, firmId: string, ids: StockPlaceIds): boolean {
  const place = (kind: string, id: string) => {
    const record = ctx.store.get(kind, id);
    return record && record.firmId === firmId && isLive(record) ? record : undefined;
  };
  const godown = place(godownKind, ids.godownId);
  const room = place(roomKind, ids.roomId);
  const rack = place(rackKind, ids.rackId);
  return godown !== undefined && room !== undefined && rack !== undefined && room.parentGodown === godown._id && rack.parentRoom === room._id;
}

/**
 * The place must exist in the firm, each level inside the one above it (400), and inside the
 * user's godown, room and rack scopes (403). `product` names the line in the messages.
 */
export function checkStockPlace(
  ctx: ServiceContext,
  firmId: string,
  ids: StockPlaceIds,
  tree: PartialPermissionTree | undefined,
  product: string,
): void {
  if (!placeNests(ctx, firmId, ids)) {
    throw new ApiError(400, "INVALID_LOCATION", `${product}: the rack must be in the chosen room, and the room in the chosen godown.`);
  }
  if (!manageScopesOf(tree).place(ids)) {
    throw new ApiError(403, "LOCATION_OUT_OF_SCOPE", `${product}: you may not move stock at this place.`);
  }
}

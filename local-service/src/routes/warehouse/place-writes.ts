import { placeDeleteBody } from "@vornhal/model/requests";
import { applyAdminExpansion } from "@vornhal/model/permissions";
import type { PermissionTreeInput } from "@vornhal/model/permissions/permissionTree";
import { notPermitted } from "../../http/api-error.ts";
import { ok, type Reply } from "../../http/reply.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import type { PlaceKind } from "./location-kinds.ts";
import { placeDeleteRefusal } from "./place-delete-refusal.ts";

/** The user's rights as the client sees them: an administrator holds the whole administrator tree. */
export const treeOf = (user: StoredRecord): PermissionTreeInput =>
  (applyAdminExpansion({ permissions: user.permissions }).permissions ?? {}) as PermissionTreeInput;

/** Refuses with 403 unless the check passed. */
export function requireRight(allowed: boolean): void {
  if (!allowed) throw notPermitted();
}

/** The firm's live place of `kind` with that id, or 404. */
export const requirePlace = (ctx: ServiceContext, kind: PlaceKind, firmId: string, id: unknown) => requireOwnRecord(ctx, kind, firmId, id, kind);

/** Deletes a place once `mayDelete` allows it and nothing holds it: no children, no stock movements. */
export function deletePlace(ctx: ServiceContext, kind: PlaceKind, firmId: string, body: unknown, mayDelete: (place: StoredRecord) => boolean): Reply {
  const place = requirePlace(ctx, kind, firmId, parseBody(placeDeleteBody, body)._id);
  requireRight(mayDelete(place));
  const refusal = placeDeleteRefusal(ctx.store, firmId, kind, place._id);
  if (refusal) throw refusal;
  ctx.store.remove(kind, place._id);
  return ok(null, `${kind} deleted successfully`);
}

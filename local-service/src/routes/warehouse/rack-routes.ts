import { rackAddRequest, rackDeleteRequest, rackSearchRequest, rackUpdateRequest, rackViewRequest } from "@vornhal/model/requests";
import { mayWriteRacksIn } from "@vornhal/model/permissions/locationRights";
import type { PermissionTreeInput } from "@vornhal/model/permissions/permissionTree";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { rackKind, roomKind, warehouseReaders } from "./location-kinds.ts";
import { childPlaceReads } from "./child-place-reads.ts";
import { requireMayMove } from "./place-move-refusal.ts";
import { rackRow } from "./place-reads.ts";
import { deletePlace, requirePlace, requireRight, treeOf } from "./place-writes.ts";

const access = { kind: "session", permissions: warehouseReaders } as const;

/** Rack writes in a room: godown rights covering its godown, or room rights covering the room itself. */
const mayWriteIn = (tree: PermissionTreeInput, room: StoredRecord) => mayWriteRacksIn(tree, room._id, String(room.parentGodown));

/** The racks of a room. */
export function rackRoutes(ctx: ServiceContext): Route[] {
  return [
    ...childPlaceReads(ctx, {
      view: rackViewRequest,
      search: rackSearchRequest,
      kind: rackKind,
      parentKind: roomKind,
      parentKey: "parentRoom",
      row: (_firmId, record) => rackRow(record),
    }),
    signedInRoute({
      request: rackAddRequest,
      access,
      handle: ({ body, session, user }) => {
        const fields = parseBody(rackAddRequest.body, body);
        const room = requirePlace(ctx, roomKind, session.firmId, fields.parentRoom);
        requireRight(mayWriteIn(treeOf(user), room));
        const stored = ctx.store.insert(rackKind, {
          name: fields.name,
          description: fields.description,
          parentRoom: room._id,
          firmId: session.firmId,
        });
        return ok({ _id: stored._id }, "Rack created successfully");
      },
    }),
    signedInRoute({
      request: rackUpdateRequest,
      access,
      handle: ({ body, session, user }) => {
        const request = parseBody(rackUpdateRequest.body, body);
        const rack = requirePlace(ctx, rackKind, session.firmId, request._id);
        const from = requirePlace(ctx, roomKind, session.firmId, rack.parentRoom);
        const to = requirePlace(ctx, roomKind, session.firmId, request.parentRoom);
        const tree = treeOf(user);
        requireRight(mayWriteIn(tree, from) && mayWriteIn(tree, to));
        if (to._id !== from._id) requireMayMove(ctx.store, session.firmId, rackKind, rack._id);
        ctx.store.update(rackKind, rack._id, { name: request.name, description: request.description, parentRoom: to._id });
        return ok({ _id: rack._id }, "Rack updated successfully");
      },
    }),
    signedInRoute({
      request: rackDeleteRequest,
      access,
      handle: ({ body, session, user }) =>
        deletePlace(ctx, rackKind, session.firmId, body, (rack) =>
          mayWriteIn(treeOf(user), requirePlace(ctx, roomKind, session.firmId, rack.parentRoom)),
        ),
    }),
  ];
}

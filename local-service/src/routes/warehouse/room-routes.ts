import { roomAddRequest, roomDeleteRequest, roomSearchRequest, roomUpdateRequest, roomViewRequest } from "@vornhal/model/requests";
import { mayWriteRoomsIn } from "@vornhal/model/permissions/locationRights";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { godownKind, roomKind, warehouseReaders } from "./location-kinds.ts";
import { childPlaceReads } from "./child-place-reads.ts";
import { requireMayMove } from "./place-move-refusal.ts";
import { roomRow } from "./place-reads.ts";
import { deletePlace, requirePlace, requireRight, treeOf } from "./place-writes.ts";

const access = { kind: "session", permissions: warehouseReaders } as const;

/** The rooms of a godown; writes need godown rights whose scope covers the godown (before and after a move). */
export function roomRoutes(ctx: ServiceContext): Route[] {
  return [
    ...childPlaceReads(ctx, {
      view: roomViewRequest,
      search: roomSearchRequest,
      kind: roomKind,
      parentKind: godownKind,
      parentKey: "parentGodown",
      row: (firmId, record) => roomRow(ctx.store, firmId, record),
    }),
    signedInRoute({
      request: roomAddRequest,
      access,
      handle: ({ body, session, user }) => {
        const fields = parseBody(roomAddRequest.body, body);
        const godown = requirePlace(ctx, godownKind, session.firmId, fields.parentGodown);
        requireRight(mayWriteRoomsIn(treeOf(user), godown._id));
        const stored = ctx.store.insert(roomKind, {
          name: fields.name,
          description: fields.description,
          parentGodown: godown._id,
          firmId: session.firmId,
        });
        return ok({ _id: stored._id }, "Room created successfully");
      },
    }),
    signedInRoute({
      request: roomUpdateRequest,
      access,
      handle: ({ body, session, user }) => {
        const request = parseBody(roomUpdateRequest.body, body);
        const room = requirePlace(ctx, roomKind, session.firmId, request._id);
        const godown = requirePlace(ctx, godownKind, session.firmId, request.parentGodown);
        const tree = treeOf(user);
        requireRight(mayWriteRoomsIn(tree, String(room.parentGodown)) && mayWriteRoomsIn(tree, godown._id));
        if (godown._id !== room.parentGodown) requireMayMove(ctx.store, session.firmId, roomKind, room._id);
        ctx.store.update(roomKind, room._id, { name: request.name, description: request.description, parentGodown: godown._id });
        return ok({ _id: room._id }, "Room updated successfully");
      },
    }),
    signedInRoute({
      request: roomDeleteRequest,
      access,
      handle: ({ body, session, user }) =>
        deletePlace(ctx, roomKind, session.firmId, body, (room) => mayWriteRoomsIn(treeOf(user), String(room.parentGodown))),
    }),
  ];
}
